#include "dashboard/DashboardIndicators.hpp"

#include "platform/ClassValues.hpp"
#include "platform/ui/Slider.hpp"
#include "state/StaticsnVariables.hpp"
#include "state/TankSizes.hpp"

namespace oy {
namespace {

// Each gauge reads full at its tank's size.
struct Gauge {
    Ref<Slider> DashboardIndicators::*slider;
    const char* name;
    int full;
    const int* fuel;
};

constexpr Gauge kGauges[] = {
    {&DashboardIndicators::fuelstage1slider, "fuelstage1slider", tank::kRocketStage,
     &StaticsnVariables::rocketstage1fuel},
    {&DashboardIndicators::fuelstage2slider, "fuelstage2slider", tank::kRocketStage,
     &StaticsnVariables::rocketstage2fuel},
    {&DashboardIndicators::mainenginestage3slider, "mainenginestage3slider", tank::kMainEngine,
     &StaticsnVariables::multilandermainenginefuel},
    {&DashboardIndicators::navigationalslider, "navigationalslider", tank::kThrusters,
     &StaticsnVariables::navigationalThrustersfuel},
};

}  // namespace

const ClassValues DashboardIndicators::classValues{
    "DashboardIndicators",
    {{"rotatelevelcontrol", &rotatelevelcontrol}, {"navlevelcontrol", &navlevelcontrol}}};

void DashboardIndicators::OnCreate() {
    aborttext = false;
    // Every scene begins with the vehicle intact.
    StaticsnVariables::damageindicator = 10;
}

void DashboardIndicators::OnStart() {
    for (const Gauge& gauge : kGauges) {
        if (Slider* slider = Need(this->*gauge.slider, gauge.name)) {
            slider->SetRange(0, static_cast<float>(gauge.full));
        }
    }
}

void DashboardIndicators::OnFrame() {
    for (const Gauge& gauge : kGauges) {
        if (Slider* slider = Need(this->*gauge.slider, gauge.name)) {
            slider->SetValueWithoutNotify(static_cast<float>(*gauge.fuel));
        }
    }
}

}  // namespace oy
