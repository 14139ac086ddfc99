#include "drive/driver.h"

namespace chimewood::drive {

void Driver::open(const std::string& scene, const std::vector<int>& /*arguments*/) {
    if (!scenes::exists(scene)) throw std::runtime_error("unknown scene " + scene);
    scenes::load(scene);
    step();
}

}  // namespace chimewood::drive
