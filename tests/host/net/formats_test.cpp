// The client's parsers and builders, and its trace.

#include <gmock/gmock.h>

#include "tests/fake/machine.h"
#include "tests/support/printers.h"
#include "tests/support/scripted_update_server.h"
#include "update/net/base/trace.h"
#include "update/net/dns/message.h"
#include "update/net/http/message.h"
#include "update/net/http/update_index.h"
#include "update/net/http/usb_copy.h"
#include "update/net/http/zip.h"

namespace net {
namespace {

class NetFormatsTest : public testing::Test {
 protected:
  fake::Machine machine_;
};

TEST_F(NetFormatsTest, ATraceThatFillsItsBufferIsMarked) {
  const std::string fits(2006, 'a');
  NetDebugPrint("%a", fits);
  EXPECT_EQ(machine_.status_codes().debug_text(), fits);
  EXPECT_TRUE(machine_.status_codes().Reported(EFI_DEBUG_CODE, 0x03000000));

  NetDebugPrint("%a", std::string(2007, 'b'));
  EXPECT_EQ(machine_.status_codes().debug_text(),
            fits + std::string(1978, 'b') + "... DEBUG BUFFER OVERFLOW!!!\n");
}

TEST_F(NetFormatsTest, AnAddressIsFourBytesAndNothingElse) {
  EXPECT_EQ(ParseAddress(" 192.168.1.10\r\n"), (Ipv4Address{192, 168, 1, 10}));
  for (const char* text : {"", "192.168.1", "192.168.1.256", "1..2.3", "1.2.3.4.5", "1.2.3.4x",
                           "1.2.3.18446744073709551617"}) {
    EXPECT_FALSE(ParseAddress(text)) << text;
  }
}

TEST_F(NetFormatsTest, ADnsQueryHasOneQuestionForAnAddress) {
  EXPECT_EQ(BuildDnsQuery(0x1234, "a.bc"),
            (Bytes{0x12, 0x34, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 'a', 2, 'b', 'c', 0, 0, 1, 0, 1}));
  for (const std::string& host : {std::string{}, std::string{"a..b"}, std::string(64, 'a')})
    EXPECT_FALSE(BuildDnsQuery(1, host)) << host;
}

TEST_F(NetFormatsTest, TheFirstAddressOfAProperDnsAnswerCounts) {
  const Bytes query = *BuildDnsQuery(0x1234, "a.bc");
  const Ipv4Address address{1, 2, 3, 4};

  ByteWriter aliased;
  aliased.BigU16(0x1234).BigU16(0x8180).BigU16(1).BigU16(3).BigU32(0).Append(
      ByteSpan{query}.subspan(12));
  aliased.BigU16(0xC00C).BigU16(5).BigU16(1).BigU32(60).BigU16(200).Fill(200);
  aliased.Ascii("\3www").U8(0).BigU16(1).BigU16(1).BigU32(60).BigU16(4).Write(address);
  aliased.BigU16(0xC00C).BigU16(1).BigU16(1).BigU32(60).BigU16(4).U32(0x09090909);
  EXPECT_EQ(DnsParseAnswer(query, aliased.View()), address);

  const Bytes answer = fake::DnsAnswer(query, address);
  const struct {
    const char* fault;
    size_t offset;
    uint8_t value;
  } kCases[] = {{"another id", 1, 0x35},   {"not a response", 2, 0x01}, {"no recursion", 3, 0x00},
                {"no such name", 3, 0x83}, {"two questions", 5, 2},     {"another name", 13, 'x'},
                {"another type", 19, 28},  {"another class", 27, 3},    {"short data", 33, 3},
                {"missing data", 33, 5}};
  for (const auto& [fault, offset, value] : kCases) {
    Bytes faulty = answer;
    faulty.at(offset) = value;
    EXPECT_FALSE(DnsParseAnswer(query, faulty)) << fault;
  }
}

std::string Entry(int version, const std::string& path) {
  return "<version>\t" + std::to_string(version) + "\r\n<release-date> " +
         std::to_string(version % 10) + "/3/2019\r\n<path> " + path + "\r\n";
}

TEST_F(NetFormatsTest, EveryFieldComesFromTheCompleteEntryWithTheHighestVersion) {
  const std::string cut_short = "<version> 9999\r\n<release-date> 1/1/2020\r\n";
  const IndexEntry latest = AnalyzeIdx(
      Entry(1201, "/a.zip") + cut_short + Entry(1405, "ftp \\FW\\B\\b.zip") + "remark\r\n" +
      Entry(1302, "/c.zip") + Entry(8888, "no-folder.zip") + cut_short + "<path> /no-line-end");
  EXPECT_EQ(latest, (IndexEntry{1405, 5, 3, 19, "\\FW\\B", "b.zip"}));
  EXPECT_EQ(DownloadPath(latest), "/FW/B/b.zip");
  EXPECT_EQ(AnalyzeIdx("<version>200\n<release-date>1/1/2001\n<path>/x/y.zip\n").name, "y.zip");
  EXPECT_EQ(AnalyzeIdx("<html>"), IndexEntry{});

  std::string long_index;
  for (int version = 1001; version <= 1025; ++version) long_index += Entry(version, "/a.zip");
  EXPECT_EQ(AnalyzeIdx(long_index).version, 1020U);
}

TEST_F(NetFormatsTest, APathFromTheIndexCannotChangeTheRequest) {
  EXPECT_EQ(BuildGetRequest("host", "/a"),
            "GET /a HTTP/1.1\r\nAccept: */*\r\nAccept-Encoding: identity\r\nHost: "
            "host\r\nConnection: Keep-Alive\r\n\r\n");
  for (const std::string& path :
       {std::string{"/a b"}, std::string{"/a\rHost: b"}, std::string(128, '/')})
    EXPECT_FALSE(BuildGetRequest("host", path));
}

TEST_F(NetFormatsTest, ADamagedArchiveGivesNoImage) {
  Bytes image(600'000);
  for (size_t i = 0; i < image.size(); ++i) image[i] = i * i >> 9;
  const Bytes archive = ToVector(BytesOfElements(fake::ZipOf("A.CAP", image)));
  const auto entry = UnzipRom(archive);
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->name, "A.CAP");
  EXPECT_TRUE(SameBytes(entry->data.Span(), image));

  // The CRC, then the low and high bytes of each length, then the data.
  for (const size_t offset : {14, 18, 21, 22, 25, 26, 27, 28, 29, 39, 500}) {
    Bytes damaged = archive;
    damaged[offset] ^= 0x41;
    EXPECT_FALSE(UnzipRom(damaged)) << offset;
  }
  EXPECT_FALSE(UnzipRom(ByteSpan{archive}.first(29)));
}

TEST_F(NetFormatsTest, OnlyAPlainNameIsTakenFromAnArchive) {
  EXPECT_EQ(Utf8(PlainFileName(u"EFI/BOOT\\A.CAP")), "A.CAP");
  const std::u16string kUnusable[] = {
      std::u16string(128, u'a'), u"", u"EFI\\", u"a/..", u". .", u"a*", u"a\n"};
  for (const std::u16string& name : kUnusable) {
    EXPECT_EQ(Utf8(PlainFileName(name)), "");
  }
}

}  // namespace
}  // namespace net
