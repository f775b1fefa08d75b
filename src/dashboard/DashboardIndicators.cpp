#include "dashboard/DashboardIndicators.hpp"

#include "platform/ui/Slider.hpp"
#include "state/StaticsnVariables.hpp"

namespace oy {
namespace {

struct Gauge {
    Ref<Slider> DashboardIndicators::*slider;
    float full;
    const int* fuel;
};

constexpr Gauge kGauges[] = {
    {&DashboardIndicators::fuelstage1slider, DashboardIndicators::kStageFull,
     &StaticsnVariables::rocketstage1fuel},
    {&DashboardIndicators::fuelstage2slider, DashboardIndicators::kStageFull,
     &StaticsnVariables::rocketstage2fuel},
    {&DashboardIndicators::mainenginestage3slider, DashboardIndicators::kMainFull,
     &StaticsnVariables::multilandermainenginefuel},
    {&DashboardIndicators::navigationalslider, DashboardIndicators::kThrustersFull,
     &StaticsnVariables::navigationalThrustersfuel},
};

}  // namespace

void DashboardIndicators::OnCreate() {
    aborttext = false;
    // Every scene begins with the vehicle intact.
    StaticsnVariables::damageindicator = 10;
}

void DashboardIndicators::OnStart() {
    for (const Gauge& gauge : kGauges) {
        if (Slider* slider = (this->*gauge.slider).Get()) slider->SetRange(0, gauge.full);
    }
}

void DashboardIndicators::OnFrame() {
    for (const Gauge& gauge : kGauges) {
        if (Slider* slider = (this->*gauge.slider).Get()) {
            slider->SetValueWithoutNotify(static_cast<float>(*gauge.fuel));
        }
    }
}

}  // namespace oy
