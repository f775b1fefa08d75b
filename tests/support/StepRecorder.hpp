#pragma once
// A script that writes each lifecycle step it hears into a shared list as "<object>.<step>",
// so a test can compare the order the platform called the steps in.

#include <string>
#include <vector>

#include "platform/Script.hpp"

namespace oy::test {

class StepRecorder : public Script {
  public:
    explicit StepRecorder(std::vector<std::string>& steps, bool recordTicks = false)
        : steps_(steps), recordTicks_(recordTicks) {}

    void OnCreate() override { Record("create"); }
    void OnActivate() override { Record("activate"); }
    void OnDeactivate() override { Record("deactivate"); }
    void OnStart() override { Record("start"); }
    void OnPhysics() override {
        ++physicsTicks;
        if (recordTicks_) Record("physics");
    }
    void OnFrame() override {
        ++frameTicks;
        if (recordTicks_) Record("frame");
    }
    void OnTriggerContact(SceneObject& other) override { Record("contact:" + other.Name()); }
    void OnTriggerLeave(SceneObject& other) override { Record("leave:" + other.Name()); }

    int physicsTicks = 0;
    int frameTicks = 0;

  private:
    void Record(const std::string& step) { steps_.push_back(Object().Name() + "." + step); }

    std::vector<std::string>& steps_;
    bool recordTicks_;
};

}  // namespace oy::test
