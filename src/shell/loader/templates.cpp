#include "shell/loader/templates.h"

#include <utility>

namespace chimewood {
namespace {

/// Runs an action at its start, which is the earliest that anything can follow the current callback.
class Delivery : public Component {
public:
    explicit Delivery(Action deliver) : deliver_(std::move(deliver)) {}

private:
    void onStart() override {
        destroy(object());
        deliver_();
    }

    Action deliver_;
};

}  // namespace

TemplateReference referTo(std::string name, Prefab prefab) {
    return std::make_shared<const NamedTemplate>(NamedTemplate{std::move(name), std::move(prefab)});
}

LoadHandle loadTemplate(TemplateReference reference, std::function<void(LoadHandle)> onDone) {
    const auto load = std::make_shared<TemplateLoad>();
    const Action finish = Action::unowned([load, reference = std::move(reference), onDone = std::move(onDone)] {
        *load = {.done = true, .result = reference->prefab};
        if (onDone) onDone(load);
    });
    instantiate([&](Object& object) { object.add<Delivery>(finish); });
    return load;
}

}  // namespace chimewood
