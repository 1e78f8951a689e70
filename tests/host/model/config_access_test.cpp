#include "forms/config/config_access.h"

#include "forms/config/config_string.h"
#include "forms/config/driver_call.h"
#include "platform/base/instance.h"
#include "platform/base/text.h"
#include "platform/hii/config_hex.h"
#include "platform/uefi/pool.h"
#include "platform/uefi/protocols/hii_config_access.h"
#include "tests/host/model/model_test.h"

namespace forms {
namespace {

using testing::ElementsAre;

constexpr EFI_GUID kGuid = "A31ABB16-C627-475B-988E-7EE0776740F3"_guid;
const std::u16string kHeader = u"GUID=00&NAME=00&PATH=00";

// Answers a request by repeating it with `answer` behind it.
struct Driver {
  static EFI_STATUS EFIAPI Extract(EFI_HII_CONFIG_ACCESS_PROTOCOL*, const char16_t* request,
                                   const char16_t** progress, char16_t** results) {
    Driver& self = Instance<Driver>();
    if (request == nullptr) {
      *results = CopyToPool(self.whole);
      return EFI_SUCCESS;
    }
    self.Note(request, progress);
    if (!self.only_name.empty() &&
        ViewOf(request).find(u"&NAME=" + self.only_name + u"&") == std::u16string_view::npos) {
      return EFI_NOT_FOUND;
    }
    *results = CopyToPool(request + self.answer);
    return EFI_SUCCESS;
  }
  static EFI_STATUS EFIAPI Route(EFI_HII_CONFIG_ACCESS_PROTOCOL*, const char16_t* text,
                                 const char16_t** progress) {
    Instance<Driver>().Note(text, progress);
    return Instance<Driver>().route_status;
  }
  void Note(std::u16string_view text, const char16_t** progress) {
    heard = Utf8(text);
    was_busy = IsBrowserBusy();
    context = CurrentCallbackContext();
    *progress = text.end();
  }

  EFI_HII_CONFIG_ACCESS_PROTOCOL protocol{Extract, Route, nullptr};
  std::u16string answer;
  std::u16string whole;      // The answer to a request without a header.
  std::u16string only_name;  // The one store name that the driver answers for, as hex.
  EFI_STATUS route_status = EFI_SUCCESS;
  std::string heard;
  bool was_busy = false;
  CallbackContext context;
};

class ConfigAccessTest : public ModelTest {
 protected:
  uint32_t AddStore(std::u16string name, VariableFlags flags = {}) {
    return AppendVariable({kGuid, std::move(name), 0, 1, flags, package_list_, 3});
  }

  Driver& driver_ = Instance<Driver>();
  EFI_HANDLE device_ =
      machine_.handles().InstallDevicePath(DevicePath{}.Append(NodeKind::kPci, Bytes{0, 0x1F}),
                                           machine_.handles().Install(&driver_.protocol));
  EFI_HII_HANDLE package_list_ =
      machine_.hii().Add({.strings = {{"en-US", {{1, u"English"}}}}}, device_);
};

TEST_F(ConfigAccessTest, BufferStoreGoesThroughOffsetAndWidth) {
  const uint32_t index = AddStore(u"Lamp");
  EXPECT_EQ(StoreVariableValue(index, Bytes{1, 2, 0xAB}), EFI_SUCCESS);
  EXPECT_EQ(driver_.heard,
            "GUID=16bb1aa327c65b47988e7ee0776740f3&NAME=004c0061006d0070&PATH=01010600001f7fff0400"
            "&OFFSET=0&WIDTH=3&VALUE=AB0201");
  EXPECT_TRUE(driver_.was_busy);

  driver_.answer = u"&VALUE=1234";
  const size_t blocks = machine_.pool().live_blocks();
  EXPECT_EQ(*ExtractVariableBuffer(index, 0x1A, 2), (Bytes{0x34, 0x12}));
  EXPECT_THAT(driver_.heard, testing::EndsWith("&OFFSET=1a&WIDTH=2"));
  EXPECT_EQ(driver_.context.variable_index, index);
  EXPECT_EQ(machine_.pool().live_blocks(), blocks);
  EXPECT_FALSE(IsBrowserBusy());
  EXPECT_EQ(CurrentCallbackContext().handle, nullptr);

  EXPECT_EQ(ReadVariableValue(index), (Bytes{0x34, 0x12, 0}));
}

TEST_F(ConfigAccessTest, NameValueStoreGoesByName) {
  const uint32_t index = AddStore(u"Mode", {.name_value = true});
  EXPECT_EQ(RouteVariableBuffer(index, Bytes{0x34, 0x12}), EFI_SUCCESS);
  EXPECT_THAT(driver_.heard, testing::EndsWith("7fff0400&Mode=1234"));

  driver_.answer = u"=0041004d";
  EXPECT_EQ(*ExtractVariableBuffer(index, 0, 10), (Bytes{'A', 0, 'M', 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(ConfigAccessTest, FailuresReachTheCaller) {
  driver_.route_status = EFI_DEVICE_ERROR;
  EXPECT_EQ(RouteVariableBuffer(AddStore(u"Lamp"), Bytes{1}), EFI_DEVICE_ERROR);
  EXPECT_EQ(RouteVariableBuffer(AddStore(u"UndiNVData"), Bytes{1}), EFI_SUCCESS);

  package_list_ = machine_.hii().Add({.guid = kGuid, .strings = {{"en-US", {{1, u"English"}}}}},
                                     machine_.handles().Install(&driver_.protocol));
  EXPECT_EQ(ExtractVariableBuffer(AddStore(u"NoPath"), 0, 1).Status(), EFI_UNSUPPORTED);
}

TEST_F(ConfigAccessTest, AStoreIsReachedUnderTheNameItsDriverAnswersFor) {
  const uint32_t index = AddStore(u"FormState");
  const std::u16string declared = *GetConfigHeader(VariableList()[index]);
  std::u16string served = declared;
  served.replace(served.find(StringToConfigHex(u"FormState")), 36, StringToConfigHex(u"Config"));
  driver_.only_name = StringToConfigHex(u"Config");
  driver_.answer = u"&VALUE=0102";

  // A driver whose whole configuration names the store twice leaves the name open.
  driver_.whole =
      served + u"&OFFSET=0&WIDTH=3&VALUE=00&" + declared + u"&OFFSET=0&WIDTH=3&VALUE=00";
  EXPECT_EQ(ExtractVariableBuffer(index, 0, 2).Status(), EFI_NOT_FOUND);

  driver_.whole = served + u"&OFFSET=0&WIDTH=3&VALUE=000000";
  EXPECT_EQ(ExtractVariableBuffer(index, 0, 2).ValueOr({}), (Bytes{2, 1}));
  EXPECT_EQ(StoreVariableValue(index, Bytes{1, 2, 3}), EFI_SUCCESS);
  EXPECT_EQ(driver_.heard, Utf8(served) + "&OFFSET=0&WIDTH=3&VALUE=030201");
}

TEST(ConfigStringTest, AnswersAreCheckedAndFitted) {
  const std::pair<std::u16string, Bytes> kBufferCases[] = {
      {kHeader + u"&OFFSET=0&WIDTH=2&VALUE=0102&GUID=00&ALTCFG=0000&VALUE=ffff", {2, 1}},
      {kHeader + u"&OFFSET=0&WIDTH=2&VALUE=7", {7, 0}},
      {kHeader + u"&OFFSET=0&WIDTH=2&VALUE=010203", {3, 2}},
      {kHeader + u"&VALUE=01&OFFSET=0&WIDTH=2", {}},
      {u"GUID=00&NAME=00&OFFSET=0&WIDTH=2&VALUE=01", {}},
      {u"&" + kHeader + u"&OFFSET=0&WIDTH=2&VALUE=01", {}},
  };
  for (const auto& [answer, value] : kBufferCases) {
    EXPECT_EQ(ParseBufferAnswer(answer, 2).ValueOr({}), value) << Utf8(answer);
  }
  EXPECT_EQ(*ParseNameValueAnswer(kHeader + u"&FanMode=01&Modes=02&Mode=03", u"Mode", 1), Bytes{3});
  EXPECT_EQ(ParseNameValueAnswer(kHeader + u"&FanMode=01", u"Mode", 1).Status(), EFI_NOT_FOUND);

  // "A" and "B" under the GUID and path of the header; "C" is another driver's, "D" another
  // store's.
  const std::u16string kWhole =
      u"GUID=0a&NAME=0041&PATH=0b&OFFSET=0&WIDTH=1&VALUE=00&GUID=0A&NAME=0042&PATH=0B&a=1"
      u"&GUID=0a&NAME=0043&PATH=0c&GUID=0c&NAME=0044&PATH=0b&GUID=0a&NAME=0041&PATH=0b";
  EXPECT_THAT(FindConfigNames(kWhole, u"GUID=0a&NAME=0045&PATH=0b"), ElementsAre(u"A", u"B"));
  EXPECT_THAT(FindConfigNames(u"OFFSET=0&WIDTH=1", kHeader), testing::IsEmpty());
}

}  // namespace
}  // namespace forms
