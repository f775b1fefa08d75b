#pragma once
// Delayed calls: a script schedules one of its own operations by name to run after a number of
// seconds of scene time. Calls run in the order they fall due (ties in the order they were
// scheduled), in the loop's delayed-call step. A call scheduled while the due calls run (a step
// that re-schedules itself) waits for a later frame even with a delay of 0, so a waiting step
// polls once per frame at most. Calls of a destroyed script are dropped; all calls are lost when
// the scene unloads, because each scene has its own list.
//
// The list keeps its storage between frames: scheduling allocates only when it grows past its
// largest size so far.

#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "platform/Handle.hpp"

namespace oy {

class Script;

class DelayedCalls {
  public:
    DelayedCalls() { entries_.reserve(64); }

    // Member operations of the script's own class (or a base), stored without allocating.
    template <class T>
    void Schedule(T& script, std::string_view name, double due, void (T::*operation)());

    void CancelAll(const Script& script);
    void Cancel(const Script& script, std::string_view name);
    bool IsScheduled(const Script& script, std::string_view name) const;
    std::size_t PendingCount() const { return entries_.size(); }

    // Runs every call due at `now` that was scheduled before this run began.
    void RunDue(double now);

  private:
    static constexpr std::size_t kNameLength = 39;
    using Storage = std::array<unsigned char, 2 * sizeof(void*)>;
    using Thunk = void (*)(Script&, const Storage&);

    struct Entry {
        double due = 0;
        std::uint64_t sequence = 0;
        Script* script = nullptr;
        ObjectHandle owner;
        Thunk thunk = nullptr;
        Storage operation{};
        char name[kNameLength + 1] = {};
    };

    void Insert(Entry&& entry, std::string_view name, const Script& script);
    static bool Matches(const Entry& entry, const Script& script, std::string_view name);

    // Sorted latest first, so the next due call is at the back.
    std::vector<Entry> entries_;
    std::uint64_t nextSequence_ = 1;
};

template <class T>
void DelayedCalls::Schedule(T& script, std::string_view name, double due, void (T::*operation)()) {
    using Operation = void (T::*)();
    static_assert(sizeof(Operation) <= sizeof(Storage), "member pointer too large");
    Entry entry;
    entry.due = due;
    entry.script = &script;
    entry.thunk = [](Script& target, const Storage& storage) {
        Operation op;
        std::memcpy(&op, storage.data(), sizeof op);
        (static_cast<T&>(target).*op)();
    };
    std::memcpy(entry.operation.data(), &operation, sizeof operation);
    Insert(std::move(entry), name, script);
}

}  // namespace oy
