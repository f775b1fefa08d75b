#pragma once
// --dump-state FILE.json: at exit the program writes what a run left behind, so that a test or a
// person can check it from outside. The platform writes the scene, the clock, every live scene
// object (path, active flag, world position, Euler angles and scale, a body's velocities) and the
// settings store; the game's classes add sections of their own (the blackboard, the build progress)
// by registering a writer once at start-up.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "platform/Math.hpp"

namespace oy {

class SceneDirector;

// Adds named values to one section of the dump.
class StateWriter {
  public:
    explicit StateWriter(nlohmann::json& section) : section_(section) {}
    void Int(std::string_view name, std::int64_t value);
    void Float(std::string_view name, double value);
    void Bool(std::string_view name, bool value);
    void String(std::string_view name, std::string_view value);
    void Vector(std::string_view name, Vec3 value);

  private:
    nlohmann::json& section_;
};

class StateDump {
  public:
    using SectionWriter = std::function<void(StateWriter&)>;

    // A section named after the class it describes ("StaticsnVariables"); a later registration
    // of the same name replaces the earlier one.
    static void Register(std::string section, SectionWriter writer);

    // The whole dump as JSON text.
    static std::string Render(const SceneDirector& director, double runTime);
    // Writes it (through a temporary file and a rename); false with a debug-log line on failure.
    static bool WriteFile(const std::filesystem::path& file, const SceneDirector& director,
                          double runTime);
};

}  // namespace oy
