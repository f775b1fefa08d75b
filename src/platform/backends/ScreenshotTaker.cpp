/*
 * Collects picture requests and serves them after each frame, creating the offscreen target when
 * the first picture is due. Timed shots stay listed and are marked done, so the unreached ones can
 * be named at the end, while requests for the current frame are dropped once handled. Without an
 * active scene both kinds wait for a later frame.
 */
#include "platform/backends/ScreenshotTaker.hpp"

#include <cstdio>

#include "platform/DebugLog.hpp"
#include "platform/render/RenderContext.hpp"
#include "platform/render/Screenshot.hpp"

namespace oy {

ScreenshotTaker::ScreenshotTaker(int width, int height) : width_(width), height_(height) {}

ScreenshotTaker::~ScreenshotTaker() {
    context_.reset();  // its textures belong to the target's renderer
    target_.reset();
}

void ScreenshotTaker::AddAt(double time, std::string file) {
    timed_.push_back({time, std::move(file)});
}

void ScreenshotTaker::TakeThisFrame(std::string file) {
    now_.push_back(std::move(file));
}

void ScreenshotTaker::AfterFrame(GameLoop& loop) {
    // Runs before the scene check, so scene loads are followed even in a frame that has no active
    // scene.
    if (context_) renderer_.FollowSceneLoads(loop.Director().LoadCount(), *context_);
    const Scene* scene = loop.Director().Active();
    if (!scene) return;
    // Frame times are whole thirtieths of a second; the margin absorbs the rounding of T.
    constexpr double kMargin = 1e-9;
    for (Shot& shot : timed_) {
        // A shot asked for at 0.1 s is still taken when the run time reads 0.0999999999999, not
        // one frame later.
        if (!shot.done && loop.RunTime() + kMargin >= shot.time) {
            // Marked before the attempt, so a failed shot is counted once and never retried.
            shot.done = true;
            Take(*scene, shot.file);
        }
    }
    for (const std::string& file : now_) Take(*scene, file);
    now_.clear();
}

void ScreenshotTaker::Take(const Scene& scene, const std::string& file) {
    // An invalid target is kept too: later calls then skip creation and fail at the missing
    // context.
    if (!target_) {
        target_ = std::make_unique<OffscreenTarget>(width_, height_);
        if (target_->IsValid()) {
            context_ = std::make_unique<RenderContext>(target_->Renderer());
            context_->SetOutputSize(width_, height_);
        }
    }
    if (!context_) {
        DebugLog::Write("screenshot " + file + " not taken: no software renderer");
        ++failed_;
        return;
    }
    renderer_.Draw(scene, *context_);
    if (target_->SavePng(file)) {
        ++written_;
    } else {
        ++failed_;
    }
}

bool ScreenshotTaker::ReportMissed(double runTime) const {
    bool none = true;
    for (const Shot& shot : timed_) {
        if (shot.done) continue;
        none = false;
        char line[160];
        // A long file name is cut to fit the buffer.
        std::snprintf(line, sizeof line, "screenshot at %g s (%s) not taken: the run ended at %g s",
                      shot.time, shot.file.c_str(), runTime);
        DebugLog::Write(line);
    }
    return none;
}

}  // namespace oy
