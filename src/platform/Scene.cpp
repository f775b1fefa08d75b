/*
 * Owns the scene's objects and leads each script through creation, activation, start and ticks.
 * Attaching a script either runs its creation step or queues it until the outermost build ends;
 * activation then queues the start step, which runs ahead of the next tick. Destroying only marks
 * and queues an object, and FlushDestroyed() later removes it. The script lists hold plain
 * pointers, so an object's scripts must leave them before the object is freed.
 */
#include "platform/Scene.hpp"

#include <algorithm>

#include "platform/DebugLog.hpp"
#include "platform/PhysicsWorld.hpp"
#include "platform/Script.hpp"

namespace oy {

Scene::Scene(std::string name, SceneDirector* director)
    : name_(std::move(name)), director_(director), physics_(std::make_unique<PhysicsWorld>()) {
    scripts_.reserve(256);
    awaitingStart_.reserve(64);
    destroyQueue_.reserve(64);
}

Scene::~Scene() {
    // Children before parents, so that no object outlives the parent it points to.
    for (auto it = objects_.rbegin(); it != objects_.rend(); ++it) it->reset();
    objects_.clear();
}

SceneObject& Scene::CreateObject(std::string_view name, SceneObject* parent) {
    objects_.push_back(std::make_unique<SceneObject>(*this, std::string(name)));
    SceneObject& object = *objects_.back();
    if (parent) object.transform.SetParent(parent, false);
    return object;
}

SceneObject& Scene::Create(const Template& from, Vec3 position, float angle, SceneObject* parent) {
    // Lives until the function returns, so unless an outer build is open, the creation steps run
    // after the position and angle below are set and can read them.
    Build build(*this);
    SceneObject& root = CreateObject(from.name, parent);
    if (from.build) from.build(root);
    root.transform.SetPosition(position);
    // Only z is replaced; the x and y angles stay as the template built them.
    Vec3 euler = root.transform.EulerAngles();
    euler.z = angle;
    root.transform.SetEulerAngles(euler);
    return root;
}

void Scene::Destroy(SceneObject& object) {
    // Marking covers the whole subtree, so a second request, or one for a child of a marked
    // object, ends here.
    if (&object.GetScene() != this || object.destroyPending_) return;
    MarkDestroyPending(object);
    // A handle, not a pointer: if a child and then its parent are queued, the parent is popped
    // first and takes the child with it, and the child's handle then reads null.
    destroyQueue_.push_back(object.Handle());
}

// The finders by name, tag and path and the ticks skip marked objects at once, although they stay
// in memory until the flush.
void Scene::MarkDestroyPending(SceneObject& object) {
    object.destroyPending_ = true;
    for (SceneObject* child : object.transform.Children()) MarkDestroyPending(*child);
}

void Scene::Destroy(ObjectHandle object) {
    if (SceneObject* target = object.Get()) Destroy(*target);
}

void Scene::ScriptAttached(Script& script) {
    scripts_.push_back(&script);
    if (buildDepth_ > 0) {
        awaitingCreation_.push_back(&script);
    } else {
        RunCreation(script);
    }
}

void Scene::RunCreation(Script& script) {
    script.created_ = true;
    script.OnCreate();
    if (script.Owner().IsActive()) ActivityChanged(script, true);
}

void Scene::CompleteBuild() {
    // Every creation step first, then the activation steps, as a loaded scene promises.
    std::vector<Script*> built;
    // Emptied before any step runs, because a creation step may open a build of its own; that
    // build fills and completes a fresh list while this one is still being walked.
    built.swap(awaitingCreation_);
    for (Script* script : built) {
        script->created_ = true;
        script->OnCreate();
    }
    for (Script* script : built) {
        // An object that was destroyed or switched off during the creation steps is not activated
        // here.
        if (script->Owner().IsActive() && !script->Owner().IsDestroyPending()) {
            ActivityChanged(*script, true);
        }
    }
}

void Scene::ActivityChanged(Script& script, bool active) {
    if (!script.created_) return;  // the build's completion decides
    if (!active) {
        script.OnDeactivate();
        return;
    }
    script.OnActivate();
    // started_ limits the start step to once in a script's life; pendingStart_ prevents a second
    // queue entry when the object is switched off and on again before the queue runs.
    if (!script.started_ && !script.pendingStart_) {
        script.pendingStart_ = true;
        awaitingStart_.push_back(&script);
    }
}

void Scene::Start() {
    RunStarts();
}

void Scene::RunStarts() {
    // A start step may create objects whose scripts queue their own start: run those too.
    for (std::size_t i = 0; i < awaitingStart_.size(); ++i) {
        Script* script = awaitingStart_[i];
        // Cleared before the activity test, so that a script skipped here can be queued again by
        // its next activation.
        script->pendingStart_ = false;
        // Deactivated again before its first tick: it starts when it is next activated.
        if (!script->Owner().IsActive()) continue;
        // Set before the call: a start step that switches its own object off and on does not queue
        // itself again.
        script->started_ = true;
        script->OnStart();
    }
    awaitingStart_.clear();
}

void Scene::PhysicsTick() {
    RunStarts();
    // Scripts attached during the pass land beyond this count and wait for a later pass. Indexing
    // stays valid when such an addition reallocates the list.
    const std::size_t count = scripts_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Script* script = scripts_[i];
        if (script->started_ && script->Owner().IsActive() && !script->Owner().destroyPending_) {
            script->OnPhysics();
        }
    }
    physics_->Step(Clock::kPhysicsDelta);
    // Contacts come from the step just made; the flush comes last, so objects that contact
    // handlers destroy are gone by the end of this tick.
    physics_->DeliverContacts();
    clock_.CountPhysicsTick();
    FlushDestroyed();
}

void Scene::FrameTick() {
    TickScripts(false);
}

void Scene::PausedFrameTick() {
    TickScripts(true);
}

void Scene::TickScripts(bool pausedOnly) {
    // Runs on paused frames too, and for scripts that do not tick while paused.
    RunStarts();
    const std::size_t count = scripts_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Script* script = scripts_[i];
        if (pausedOnly && !script->RunsWhilePaused()) continue;
        if (script->started_ && script->Owner().IsActive() && !script->Owner().destroyPending_) {
            script->OnFrame();
        }
    }
}

void Scene::FlushDestroyed() {
    // Destroying may queue more (a step that destroys another object): loop until empty.
    while (!destroyQueue_.empty()) {
        // Copied and popped first, since DestroyNow() may push to the queue and move its storage.
        const ObjectHandle handle = destroyQueue_.back();
        destroyQueue_.pop_back();
        if (SceneObject* object = handle.Get()) DestroyNow(*object);
    }
}

void Scene::DestroyNow(SceneObject& object) {
    // Children first; copy, because destroying a child edits this list.
    const std::vector<SceneObject*> children = object.transform.Children();
    for (SceneObject* child : children) DestroyNow(*child);

    // Every component hears of the destruction before any script is dropped from the lists, while
    // the object is still complete.
    for (const auto& component : object.Components()) component->OnOwnerDestroying();
    for (const auto& component : object.Components()) {
        if (auto* script = dynamic_cast<Script*>(component.get())) {
            // Without these removals, the delayed calls and the lists would keep pointers to a
            // freed script.
            calls_.CancelAll(*script);
            std::erase(scripts_, script);
            std::erase(awaitingStart_, script);
            std::erase(awaitingCreation_, script);
        }
    }
    object.transform.SetParent(nullptr, false);
    auto it = std::find_if(objects_.begin(), objects_.end(),
                           [&](const auto& owned) { return owned.get() == &object; });
    // Frees the object, so the reference is dead from here on. Erasing in place keeps creation
    // order, which decides which match the finders return.
    if (it != objects_.end()) objects_.erase(it);
}

// Returns the first active match in creation order, or else the first inactive one; objects marked
// for destruction do not count.
template <class Match>
SceneObject* Scene::FindObject(Match match) const {
    SceneObject* inactive = nullptr;
    for (const auto& object : objects_) {
        if (object->IsDestroyPending() || !match(*object)) continue;
        if (object->IsActive()) return object.get();
        if (!inactive) inactive = object.get();
    }
    return inactive;
}

SceneObject* Scene::FindByName(std::string_view name) const {
    return FindObject([&](const SceneObject& o) { return o.Name() == name; });
}

SceneObject* Scene::FindByTag(std::string_view tag) const {
    return FindObject([&](const SceneObject& o) { return o.CompareTag(tag); });
}

SceneObject* Scene::FindByPath(std::string_view path) const {
    const std::size_t slash = path.find('/');
    if (slash == std::string_view::npos) return FindByName(path);
    const std::string_view first = path.substr(0, slash);
    const std::string_view rest = path.substr(slash + 1);
    // Testing the rest of the path as well passes over objects that share the first name but lack
    // the descendants. For "A/B/C", an A without B/C is skipped. Active objects are preferred by
    // the state of A, not of C.
    const SceneObject* root = FindObject([&](const SceneObject& o) {
        return o.Name() == first && o.transform.Find(rest) != nullptr;
    });
    return root ? root->transform.Find(rest) : nullptr;
}

// Inactive objects are included, in creation order.
std::vector<SceneObject*> Scene::FindAllByTag(std::string_view tag) const {
    std::vector<SceneObject*> found;
    for (const auto& object : objects_) {
        if (!object->IsDestroyPending() && object->CompareTag(tag)) found.push_back(object.get());
    }
    return found;
}

}  // namespace oy
