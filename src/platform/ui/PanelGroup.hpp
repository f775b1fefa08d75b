#pragma once
// A panel group: put on the object of a panel, it fades and locks everything below it.
// Its transparency (0 invisible .. 1 opaque) is multiplied into every widget on its object and
// below, text included; groups inside groups multiply. When it is not interactable, no widget
// below it takes pointers (and buttons below it show their disabled look); a button or slider
// held at that moment is let go. A fully transparent group still passes input unless it is
// also made not interactable.

#include "platform/Component.hpp"

namespace oy {

class PanelGroup : public Component {
  public:
    explicit PanelGroup(float alpha = 1, bool interactable = true);

    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha);
    bool IsInteractable() const { return interactable_; }
    void SetInteractable(bool interactable);

  protected:
    void OnAttached() override { attached_ = true; }

  private:
    float alpha_;
    bool interactable_;
    bool attached_ = false;
};

}  // namespace oy
