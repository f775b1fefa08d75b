#pragma once
// Handles to scene objects and to their scripts. A handle is a slot index plus a generation: it
// reads as empty once its object is destroyed (also when the whole scene unloads), so a script
// may keep one across frames, and even in a class-wide value across scene loads, without ever
// reaching freed memory. A satellite captured and destroyed while the autopilot still holds it
// simply reads as gone.

#include <cassert>
#include <cstdint>
#include <vector>

namespace oy {

class SceneObject;

class ObjectHandle {
  public:
    ObjectHandle() = default;

    // The object, or nullptr once it is destroyed (or for a default-made handle).
    SceneObject* Get() const;
    explicit operator bool() const { return Get() != nullptr; }
    SceneObject* operator->() const {
        SceneObject* object = Get();
        assert(object && "dereferenced an empty scene object handle");
        return object;
    }
    SceneObject& operator*() const { return *operator->(); }

    bool operator==(const ObjectHandle&) const = default;

  private:
    friend class ObjectRegistry;
    ObjectHandle(std::uint32_t index, std::uint32_t generation)
        : index_(index), generation_(generation) {}

    std::uint32_t index_ = 0;
    std::uint32_t generation_ = 0;  // 0 never names a live object
};

// A handle to a script (or any component) on a scene object: empty once the object is gone.
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(T* component);  // NOLINT(google-explicit-constructor): a found script converts freely

    T* Get() const { return owner_ ? pointer_ : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const {
        T* component = Get();
        assert(component && "dereferenced an empty script handle");
        return component;
    }
    T& operator*() const { return *operator->(); }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }

  private:
    ObjectHandle owner_;
    T* pointer_ = nullptr;
};

// The process-wide table behind the handles. Slots are reused with a new generation, so an old
// handle to a reused slot stays empty.
class ObjectRegistry {
  public:
    static ObjectHandle Add(SceneObject* object);
    static void Remove(ObjectHandle handle);
    static SceneObject* Resolve(ObjectHandle handle) {
        const std::vector<Slot>& slots = Slots();
        if (handle.index_ >= slots.size()) return nullptr;
        const Slot& slot = slots[handle.index_];
        return slot.generation == handle.generation_ ? slot.object : nullptr;
    }
    static std::size_t LiveCount();

  private:
    struct Slot {
        SceneObject* object = nullptr;
        std::uint32_t generation = 1;
    };
    static std::vector<Slot>& Slots();
    static std::vector<std::uint32_t>& FreeSlots();
};

inline SceneObject* ObjectHandle::Get() const {
    return ObjectRegistry::Resolve(*this);
}

}  // namespace oy
