// The links through which the user opened each form of another driver.
//
// Some drivers fill one form with whatever the link that opened it stands for, such as one of
// several attempts or devices, and answer for that form's questions only once they are told of
// such a link. To read a question again as the user saw it, after a restart too, its driver is told
// of a link that opened its form.
#pragma once

#include <vector>

#include "forms/model/page.h"
#include "platform/base/guid.h"

namespace forms {

// A link, by names that outlast a restart.
struct FormLink {
  bool operator==(const FormLink&) const = default;

  EFI_GUID formset{};
  uint16_t question_id = 0;
};

// After the driver of an interactive link was told that the user follows it. A link back up, such
// as a form's own command that saves and returns, is no way into a form.
void NoteFormOpenedBy(const SETUP_CONTROL& link);

// In the order in which they were first followed.
std::vector<FormLink> LinksThatOpened(const SETUP_PAGE& page);

// Every bound interactive link into the page, whether followed or not, that is no link back up.
std::vector<FormLink> LinksInto(const SETUP_PAGE& page);

// The bound interactive link, or null.
const SETUP_CONTROL* FindLink(const FormLink& link);

// Setup ends.
void ForgetFormLinks();

}  // namespace forms
