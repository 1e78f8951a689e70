#include "update/internet/connection_forms.h"

#include "gui/toolkit/widgets/text_edit.h"
#include "update/internet/panel.h"

namespace update {
namespace {

using namespace setup;
using toolkit::ValueType;

enum Link : LinkId {
  kAccount = dialog::kFirstOwnLink,
  kPassword,
  // Each of these is the first of the four fields of an address.
  kAddress,
  kSubnetMask = kAddress + sizeof(net::Ipv4Address),
  kGateway = kSubnetMask + sizeof(net::Ipv4Address),
  kDnsServer = kGateway + sizeof(net::Ipv4Address),
};

constexpr int kFieldX = 220;
constexpr int kRowHeight = 30;
constexpr int kByteWidth = 58;
constexpr int kDotWidth = 20;
constexpr uint8_t kHighestUnicastByte = 223;

constexpr LayoutRow kCommitsOnLeaving[] = {{PropAutoKeyboard, true}};

constexpr ItemRow Label(EFI_STRING_ID text, int y) {
  return {.text = text, .box = panel::At(0, y, kFieldX, kRowHeight), .style = style::kBodyText};
}

constexpr ItemRow Field(Link link, ValueType type, int y) {
  return {.link = link,
          .widget = Widget::kTextEdit,
          .value_type = type,
          .box = panel::At(kFieldX, y, panel::kBox.width - kFieldX, kRowHeight),
          .style = style::kField};
}

constexpr ItemRow kPppoePage[] = {
    dialog::kRoot,
    dialog::kScrim,
    panel::kBand,
    panel::Heading(str::PppoeTitle),
    panel::Instruction(str::EnterPppoeLogin),
    panel::kRule,
    Label(str::PppoeAccount, 136),
    Field(kAccount, ValueType::kText, 136),
    Label(str::PppoePassword, 190),
    Field(kPassword, ValueType::kPassword, 190),
    panel::LeftButton(dialog::kCancel, str::NetworkBack),
    panel::RightButton(dialog::kAccept, str::NetworkOk),
};

constexpr ItemRow kFixedAddressHead[] = {
    dialog::kRoot,
    dialog::kScrim,
    panel::kBand,
    panel::Heading(str::FixedIpTitle),
    panel::Instruction(str::EnterAddresses),
    panel::kRule,
};

struct AddressRow {
  Link link;
  EFI_STRING_ID label;
  int y;
  uint8_t highest_first_byte;
};

constexpr AddressRow kAddressRows[] = {
    {kAddress, str::IpAddress, 104, kHighestUnicastByte},
    {kSubnetMask, str::SubnetMask, 146, UINT8_MAX},
    {kGateway, str::DefaultGateway, 188, kHighestUnicastByte},
    {kDnsServer, str::PrimaryDnsServer, 230, kHighestUnicastByte},
};

// One flat table, so that Tab goes on from the end of a row to the next.
std::vector<ItemRow> FixedAddressPage() {
  std::vector<ItemRow> table{std::begin(kFixedAddressHead), std::end(kFixedAddressHead)};
  for (const AddressRow& row : kAddressRows) {
    table.push_back(Label(row.label, row.y));
    for (int i = 0; i < int{sizeof(net::Ipv4Address)}; ++i) {
      const int x = kFieldX + i * (kByteWidth + kDotWidth);
      if (i != 0) {
        table.push_back({.text = str::AddressDot,
                         .box = panel::At(x - kDotWidth, row.y, kDotWidth, kRowHeight),
                         .style = style::kBodyText,
                         .layout = style::kCentered});
      }
      table.push_back({.link = row.link + static_cast<LinkId>(i),
                       .widget = Widget::kTextEdit,
                       .value_type = ValueType::kUint8,
                       .box = panel::At(x, row.y, kByteWidth, kRowHeight),
                       .style = style::kField,
                       .layout = kCommitsOnLeaving});
    }
  }
  table.push_back(panel::LeftButton(dialog::kCancel, str::NetworkBack));
  table.push_back(panel::RightButton(dialog::kAccept, str::NetworkOk));
  return table;
}

net::Ipv4Address AddressAt(Dialog& box, Link first) {
  net::Ipv4Address address;
  for (LinkId i = 0; i < address.size(); ++i) address[i] = box.Node(first + i).item.value.Number();
  return address;
}

std::u16string_view EntryOf(const PageNode& field) {
  return field.WidgetAs<toolkit::CTextEdit>()->GetEntry();
}

}  // namespace

PppoeForm::PppoeForm() : box_{kPppoePage} {
  for (const Link link : {kAccount, kPassword}) {
    ItemRecord& field = box_.Node(link).item;
    field.descriptor = toolkit::TextLimits{.max_length = net::PppLogin::kLongestText};
    field.value = u"";
  }
  box_.Node(kAccount).SetProperty({PropAutoKeyboard, true});
}

std::optional<net::ConnectionType> PppoeForm::Ask() {
  if (!box_.Run(kAccount)) return std::nullopt;
  return net::PppLogin{EntryOf(box_.Node(kAccount)), EntryOf(box_.Node(kPassword))};
}

FixedAddressForm::FixedAddressForm() : box_{FixedAddressPage()} {
  for (const AddressRow& row : kAddressRows) {
    for (LinkId i = 0; i < sizeof(net::Ipv4Address); ++i) {
      ItemRecord& field = box_.Node(row.link + i).item;
      field.descriptor = toolkit::NumberLimits{
          .maximum = i == 0 ? row.highest_first_byte : uint8_t{UINT8_MAX}, .step = 1};
      field.value = 0;
    }
  }
}

std::optional<net::ConnectionType> FixedAddressForm::Ask() {
  if (!box_.Run(kAddress)) return std::nullopt;
  return net::FixedAddress{AddressAt(box_, kAddress), AddressAt(box_, kSubnetMask),
                           AddressAt(box_, kGateway), AddressAt(box_, kDnsServer)};
}

}  // namespace update
