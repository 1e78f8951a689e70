// The hexadecimal forms of configuration strings, and handing values to the form browser.

#include <gtest/gtest.h>

#include "platform/hii/browser_data.h"
#include "platform/hii/config_hex.h"
#include "tests/fake/machine.h"
#include "tests/support/printers.h"

namespace {

TEST(ConfigHexTest, ANumberArrivesLeastSignificantByteFirst) {
  EXPECT_EQ(HexStringToBufferReversed(u"1234&"), (Bytes{0x34, 0x12}));
  EXPECT_EQ(HexStringToBufferReversed(u"aBc"), (Bytes{0xBC, 0x0A}));
  EXPECT_EQ(HexStringToBufferReversed(u"&12"), Bytes{});

  Bytes buffer{0xEE};
  size_t size = 0;
  EXPECT_EQ(HexStringToBufferReversed(buffer, size, u"1234&"), EFI_BUFFER_TOO_SMALL);
  EXPECT_EQ(size, 2U);
  EXPECT_EQ(buffer, Bytes{0xEE});
}

TEST(ConfigHexTest, EachEncoderKeepsItsByteOrderAndLetterCase) {
  EXPECT_EQ(StringToConfigHex(u"Name"), u"004e0061006d0065");
  EXPECT_EQ(BufferToConfigHex(Bytes{0x0A, 0x1B}), u"0a1b");
  EXPECT_EQ(BufferToHexStringReversed(Bytes{0x01, 0xA2}), u"A201");
  EXPECT_EQ(BufferToHexString(Bytes{'A', 0, 'J', 0, 0, 0, 0, 0}), u"00000000004A0041");
  EXPECT_EQ(BufferToHexString(Bytes{'A', 0, 'J', 0, 0, 0, 'C', 0, 0, 0}), u"0041004A");
}

TEST(ConfigHexTest, OnlyWholeGroupsBecomeCharacters) {
  EXPECT_EQ(ConfigHexToString(u"0041004d"), u"AM");
  EXPECT_EQ(ConfigHexToString(u"8A9E004&0042"), u"語");
  EXPECT_EQ(ConfigHexToString(u"004"), u"");
}

TEST(BrowserDataTest, TheBytesReplaceTheBrowsersStore) {
  fake::Machine machine;
  EXPECT_EQ(SetBrowserData(Bytes{1, 2, 3}, nullptr, u"Store"), EFI_NOT_FOUND);

  Bytes& store = machine.form_browser().store();
  store = {9, 9, 9};
  EXPECT_EQ(SetBrowserData(Bytes{1, 2}, nullptr, u"Store"), EFI_DEVICE_ERROR);
  EXPECT_EQ(store, (Bytes{9, 9, 9}));
  EXPECT_EQ(SetBrowserData(Bytes{1, 2, 3}, nullptr, u"Store"), EFI_SUCCESS);
  EXPECT_EQ(store, (Bytes{1, 2, 3}));
  EXPECT_EQ(machine.pool().live_blocks(), 0U);
}

}  // namespace
