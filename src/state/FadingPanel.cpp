/*
 * Shows the cover opaque at scene start, then each frame applies the current alpha and lowers it
 * until the panel is hidden.
 */
#include "state/FadingPanel.hpp"

#include "platform/SceneObject.hpp"
#include "platform/ui/Image.hpp"

namespace oy {

void FadingPanel::OnStart() {
    if (fadepanelgo && !fadePanel) fadePanel = fadepanelgo->Get<Image>();
    alpha = 1;
    Show(fadepanelgo, true, "fadepanelgo");
}

void FadingPanel::OnFrame() {
    // No fade without the panel and its image.
    if (!Need(fadepanelgo, "fadepanelgo") || !Need(fadePanel, "fadePanel")) return;
    FadeStep(*fadepanelgo, *fadePanel, alpha);
}

void FadingPanel::FadeStep(SceneObject& panel, Image& image, float& alpha) {
    Color color = image.GetColor();
    color.a = alpha;
    image.SetColor(color);
    // Lowered after it is applied, so the first frame is drawn at 1 and the second at 0.98.
    if (alpha > 0) {
        alpha -= kStep;
    } else {
        panel.SetActive(false);
    }
}

}  // namespace oy
