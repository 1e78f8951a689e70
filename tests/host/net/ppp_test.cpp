// The PPP link, packet by packet.

#include <gmock/gmock.h>

#include "tests/fake/machine.h"
#include "tests/support/printers.h"
#include "update/net/ppp/link.h"

namespace net {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;
using Phase = PPPService::Phase;

// Packets are written in hexadecimal; blanks are for the reader.
std::string Hex(std::string text) {
  std::erase(text, ' ');
  return text;
}

class PppTest : public testing::Test {
 protected:
  PppTest() { link_.Start(); }

  // Gives what the link sends in return.
  std::vector<std::string> Receive(const std::string& packet) {
    const std::string digits = Hex(packet);
    Bytes bytes;
    for (size_t i = 0; i < digits.size(); i += 2)
      bytes.push_back(std::stoi(digits.substr(i, 2), nullptr, 16));
    sent_.clear();
    link_.PppProtocolDispatch(bytes);
    return sent_;
  }

  void OpenWithoutLogin() {
    Receive("c021 02 01 0004");
    ASSERT_THAT(Receive("c021 01 09 0004"),
                ElementsAre(Hex("c021 02 09 0004"),
                            Hex("8021 01 02 0016 030600000000 810600000000 830600000000")));
  }

  fake::Machine machine_;
  std::vector<std::string> sent_;
  PPPService link_{{u"user", u"pass"}, [this](ByteSpan payload) {
                     std::string& text = sent_.emplace_back();
                     for (const uint8_t byte : payload)
                       text += {"0123456789abcdef"[byte >> 4], "0123456789abcdef"[byte & 15]};
                   }};
};

TEST_F(PppTest, ThePeersOptionsAreAcceptedCorrectedOrRejected) {
  ASSERT_THAT(sent_, ElementsAre(StartsWith(Hex("c021 01 01 000e 010405d4 0506"))));
  const std::string own_magic = sent_[0].substr(24);
  const std::pair<std::string, std::string> kCases[] = {
      {"01 05 000e 010405d4 0304c023 0702", "02 05 000e 010405d4 0304c023 0702"},
      {"01 05 0008 0304c227", "03 05 0008 0304c023"},
      {"01 05 0009 0305c22381", "03 05 0009 0305c22305"},
      {"01 05 000b 010405d4 0d0306", "04 05 0007 0d0306"},
      {"01 05 000d 0d0306 0506" + own_magic, "03 05 000a 0506"},
      {"01 05 000a 0d02 0100 0e02", "04 05 0006 0d02"},
      {"09 06 000a 11223344 5566", "0a 06 000a" + own_magic + "5566"},
      {"63 07 0005 aa", "07 07 0009 63070005aa"},
  };
  for (const auto& [packet, answer] : kCases) {
    EXPECT_THAT(Receive("c021" + packet), ElementsAre(StartsWith(Hex("c021" + answer)))) << packet;
  }
  EXPECT_THAT(Receive("80fd 01 08 0004"), ElementsAre(Hex("c021 08 08 000a 80fd 01080004")));
  for (const char* ignored : {"c021 01 05 0020 0702", "c021 01 05 0003", "c0", "0021 45",
                              "8021 01 01 0004", "c223 01 07 0006 01aa"}) {
    EXPECT_THAT(Receive(ignored), IsEmpty()) << ignored;
  }
}

TEST_F(PppTest, RejectedOptionsAreNotAskedForAgain) {
  EXPECT_THAT(Receive("c021 04 01 000e 010405d4 050600000000"),
              ElementsAre(Hex("c021 01 02 0004")));
  Receive("c021 02 02 0004");
  Receive("c021 01 09 0004");
  EXPECT_THAT(Receive("8021 04 03 0010 810600000000 830600000000"),
              ElementsAre(Hex("8021 01 04 000a 030600000000") + std::string(24, '0')));
  Receive("8021 04 04 000a 030600000000");
  EXPECT_EQ(link_.Failure(), EFI_UNSUPPORTED);
}

TEST_F(PppTest, PapSendsTheLoginAndARefusalOutlastsTheTermination) {
  Receive("c021 02 01 0004");
  EXPECT_EQ(Receive("c021 01 09 0008 0304c023").back(),
            Hex("c023 01 02 000e 04 75736572 04 70617373"));
  EXPECT_THAT(Receive("c023 01 01 0006 0000"), IsEmpty());
  Receive("c023 03 02 0005 00");
  EXPECT_THAT(Receive("c021 05 0a 0004"), ElementsAre(Hex("c021 06 0a 0004")));
  EXPECT_EQ(link_.Failure(), EFI_INVALID_PARAMETER);
}

TEST_F(PppTest, ChapAnswersEveryWholeChallenge) {
  Receive("c021 02 01 0004");
  Receive("c021 01 09 0009 0305c22305");
  EXPECT_THAT(Receive("c223 01 07 0007 10 aabb"), IsEmpty());
  for (int time = 0; time < 2; ++time) {
    EXPECT_THAT(Receive("c223 01 07 0009 02 aabb 4143"),
                ElementsAre(Hex("c223 02 07 0019 10 003a2324114e8ddaa36fc0bd07b2711d 75736572")));
  }
  EXPECT_THAT(Receive("c223 03 07 0004"), ElementsAre(StartsWith("802101")));
}

TEST_F(PppTest, ThePeersAddressStaysApartFromOurs) {
  OpenWithoutLogin();
  EXPECT_THAT(Receive("8021 03 02 0016 03060a000005 81060a000001 83060a000002"),
              ElementsAre(Hex("8021 01 03 0016 03060a000005 81060a000001 83060a000002")));
  Receive("8021 02 03 0004");
  EXPECT_THAT(Receive("8021 01 01 0014 03060a0000fe 810600000000 0204002d"),
              ElementsAre(Hex("8021 04 01 000e 810600000000 0204002d")));
  Receive("8021 01 02 000a 03060a0000fe");
  EXPECT_EQ(link_.GetPhase(), Phase::kUp);
  EXPECT_EQ(link_.Ipcp().LocalAddress(), (Ipv4Address{10, 0, 0, 5}));
  EXPECT_EQ(link_.Ipcp().PrimaryDnsAddress(), (Ipv4Address{10, 0, 0, 1}));
}

TEST_F(PppTest, APeerThatNeverAgreesIsGivenUp) {
  for (const char* identifier : {"01", "02", "03", "04", "05", "06", "07", "08", "09", "0a"}) {
    EXPECT_EQ(link_.GetPhase(), Phase::kLcp);
    Receive(std::string{"c021 03"} + identifier + "0006 0702");
  }
  EXPECT_EQ(link_.Failure(), EFI_UNSUPPORTED);
}

}  // namespace
}  // namespace net
