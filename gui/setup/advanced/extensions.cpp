#include "gui/setup/advanced/extensions.h"

#include <utility>
#include <vector>

#include "platform/base/instance.h"

namespace setup {
namespace {

struct Extensions {
  std::vector<std::pair<BarButton, BarButtonHandler>> buttons;
  std::vector<FormExtension> forms;
};

}  // namespace

void RegisterBarButton(BarButton button, BarButtonHandler handler) {
  Instance<Extensions>().buttons.emplace_back(button, handler);
}

BarButtonHandler FindBarButtonHandler(BarButton button) {
  for (const auto& [registered, handler] : Instance<Extensions>().buttons) {
    if (registered == button) return handler;
  }
  return nullptr;
}

void RegisterFormExtension(const FormExtension& extension) {
  Instance<Extensions>().forms.push_back(extension);
}

const FormExtension* FindFormExtension(uint16_t form_id) {
  for (const FormExtension& extension : Instance<Extensions>().forms) {
    if (extension.form_id == form_id) return &extension;
  }
  return nullptr;
}

}  // namespace setup
