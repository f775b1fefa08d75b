#include "state/FadingPanel.hpp"

#include "platform/DebugLog.hpp"
#include "platform/SceneObject.hpp"
#include "platform/ui/Image.hpp"

namespace oy {

void FadingPanel::OnStart() {
    if (fadepanelgo && !fadePanel) fadePanel = fadepanelgo->Get<Image>();
    alpha = 1;
    if (fadepanelgo) fadepanelgo->SetActive(true);
}

void FadingPanel::OnFrame() {
    if (!fadepanelgo || !fadePanel) {
        if (!reportedMissing_) {
            DebugLog::Write("FadingPanel: no fade panel with an image in this scene; no fade");
            reportedMissing_ = true;
        }
        return;
    }
    Color color = fadePanel->GetColor();
    color.a = alpha;
    fadePanel->SetColor(color);
    if (alpha > 0) {
        alpha -= kStep;
    } else {
        fadepanelgo->SetActive(false);
    }
}

}  // namespace oy
