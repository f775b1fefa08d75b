/*
 * Keeps the process-wide slot table that turns a handle into an object pointer or nothing. Add
 * takes a freed slot, or appends one, and returns its index with the slot's current generation.
 * Remove clears the slot and raises that generation, so handles given out earlier stop matching
 * before the slot is used again.
 */
#include "platform/Handle.hpp"

namespace oy {

std::vector<ObjectRegistry::Slot>& ObjectRegistry::Slots() {
    static std::vector<Slot> slots;
    return slots;
}

std::vector<std::uint32_t>& ObjectRegistry::FreeSlots() {
    static std::vector<std::uint32_t> free;
    return free;
}

ObjectHandle ObjectRegistry::Add(SceneObject* object) {
    std::vector<Slot>& slots = Slots();
    std::vector<std::uint32_t>& free = FreeSlots();
    std::uint32_t index;
    if (!free.empty()) {
        index = free.back();
        free.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots.size());
        slots.emplace_back();
    }
    slots[index].object = object;
    return ObjectHandle(index, slots[index].generation);
}

void ObjectRegistry::Remove(ObjectHandle handle) {
    std::vector<Slot>& slots = Slots();
    if (handle.index_ >= slots.size()) return;
    Slot& slot = slots[handle.index_];
    // A second Remove of the same handle stops here, so its slot is not listed as free twice.
    if (slot.generation != handle.generation_) return;
    slot.object = nullptr;
    // Generation 0 is reserved for empty handles; wrapping past it keeps that true.
    if (++slot.generation == 0) slot.generation = 1;
    FreeSlots().push_back(handle.index_);
}

std::size_t ObjectRegistry::LiveCount() {
    std::size_t count = 0;
    for (const Slot& slot : Slots()) count += slot.object != nullptr;
    return count;
}

}  // namespace oy
