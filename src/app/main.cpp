// Orbital Yard: a 2D space-flight and construction game.

#include "app/Application.hpp"

int main(int argc, char** argv) {
    return oy::RunApplication(std::vector<std::string>(argv + 1, argv + argc));
}
