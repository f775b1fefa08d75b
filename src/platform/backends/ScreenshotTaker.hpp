#pragma once
// Headless pictures: draws chosen frames of the running game with the software renderer into a
// surface of the asked size and writes them as PNG files. A frame is drawn at the first frame
// whose run time has reached the asked time (--screenshot T:FILE.png), or in the frame an input
// script asks for one. Frames nobody asked for are never drawn, so a headless run costs nothing
// for pictures it does not take. A scene change frees the old scene's textures at once (see
// SceneRenderer): sweeps by drawn frames alone would come here seldom, if ever.

#include <memory>
#include <string>
#include <vector>

#include "platform/GameLoop.hpp"
#include "platform/render/SceneRenderer.hpp"

namespace oy {

class OffscreenTarget;
class RenderContext;

class ScreenshotTaker : public FrameListener {
  public:
    ScreenshotTaker(int width, int height);
    ~ScreenshotTaker() override;

    // At a run time in seconds (the frame that reaches it is drawn).
    void AddAt(double time, std::string file);
    // In the current frame, once it has run (input scripts).
    void TakeThisFrame(std::string file);

    void AfterFrame(GameLoop& loop) override;

    // Files written so far, and shots that failed or were never reached.
    int Written() const { return written_; }
    int Failed() const { return failed_; }
    // Reports the shots still waiting (the run ended before their time); true when none was.
    bool ReportMissed(double runTime) const;

    // The output the pictures are drawn on (null before the first), for its texture counts.
    const RenderContext* Context() const { return context_.get(); }

  private:
    struct Shot {
        double time;
        std::string file;
        bool done = false;
    };
    void Take(const Scene& scene, const std::string& file);

    int width_, height_;
    std::vector<Shot> timed_;
    std::vector<std::string> now_;
    std::unique_ptr<OffscreenTarget> target_;
    std::unique_ptr<RenderContext> context_;
    SceneRenderer renderer_;
    int written_ = 0;
    int failed_ = 0;
};

}  // namespace oy
