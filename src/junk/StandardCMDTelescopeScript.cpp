#include "junk/StandardCMDTelescopeScript.hpp"

namespace oy {

// Tilted 5.53 degrees down (left) and 6.4 down (right), as the telescope's wings are mounted.
const PanelLayout StandardCMDTelescopeScript::kLayout{
    {{2.0788f, 6.4495f, 0}, -5.53f}, {{-2.0788f, 6.4495f, 0}, 186.4f}, false};

StandardCMDTelescopeScript::StandardCMDTelescopeScript() : CarriedPanelScript(kLayout) {}

}  // namespace oy
