#include "platform/DelayedCalls.hpp"

#include <algorithm>

#include "platform/DebugLog.hpp"
#include "platform/SceneObject.hpp"
#include "platform/Script.hpp"

namespace oy {

void DelayedCalls::Insert(Entry&& entry, std::string_view name, const Script& script) {
    if (name.size() > kNameLength) {
        DebugLog::Write("delayed call name too long, shortened: " + std::string(name));
        name = name.substr(0, kNameLength);
    }
    std::memcpy(entry.name, name.data(), name.size());
    entry.name[name.size()] = '\0';
    entry.owner = script.Owner().Handle();
    entry.sequence = nextSequence_++;
    // Latest first: the new call goes before every call due at the same time or earlier.
    auto later = [](const Entry& a, const Entry& b) {
        return a.due != b.due ? a.due > b.due : a.sequence > b.sequence;
    };
    auto at = std::lower_bound(entries_.begin(), entries_.end(), entry, later);
    entries_.insert(at, std::move(entry));
}

bool DelayedCalls::Matches(const Entry& entry, const Script& script, std::string_view name) {
    return entry.script == &script && name == entry.name;
}

void DelayedCalls::CancelAll(const Script& script) {
    std::erase_if(entries_, [&](const Entry& e) { return e.script == &script; });
}

void DelayedCalls::Cancel(const Script& script, std::string_view name) {
    std::erase_if(entries_, [&](const Entry& e) { return Matches(e, script, name); });
}

bool DelayedCalls::IsScheduled(const Script& script, std::string_view name) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return Matches(e, script, name); });
}

void DelayedCalls::RunDue(double now) {
    // Frame times are whole frames of 1/30 s; the margin absorbs the rounding of due times.
    constexpr double kMargin = 1e-7;
    const std::uint64_t scheduledBefore = nextSequence_;
    while (!entries_.empty()) {
        const Entry& next = entries_.back();
        if (next.due > now + kMargin || next.sequence >= scheduledBefore) break;
        const Entry call = next;  // the call may schedule or cancel, changing the list
        entries_.pop_back();
        if (call.owner.Get() == nullptr) continue;  // its object was destroyed
        call.thunk(*call.script, call.operation);
    }
}

}  // namespace oy
