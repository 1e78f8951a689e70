// The whole client against scripted peers that lose, repeat, split and corrupt what they send.

#include <gmock/gmock.h>

#include "platform/base/text.h"
#include "platform/protocols/pppoe_data.h"
#include "platform/uefi/pool.h"
#include "platform/uefi/protocol.h"
#include "platform/variables/update_variables.h"
#include "tests/fake/machine.h"
#include "tests/fake/storage/volume.h"
#include "tests/support/printers.h"
#include "tests/support/scripted_concentrator.h"
#include "tests/support/scripted_update_server.h"
#include "update/net/update_connection.h"

namespace net {
namespace {

using namespace std::chrono_literals;
using Response = fake::NetworkCard::Response;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

constexpr FixedAddress kFixed{{10, 0, 0, 7}, {255, 255, 255, 0}, {10, 0, 0, 1}, {10, 0, 0, 2}};

class ConnectionTest : public testing::Test {
 protected:
  ConnectionTest() {
    for (size_t i = 0; i < image_.size(); ++i) image_[i] = i * i >> 7;
    server_.Offer(1401, fake::ZipOf("..\\EFI\\A.CAP", image_));
  }

  EFI_STATUS Connect(const ConnectionType& type) {
    return machine_.Call([&] { return connection_.ConnectNetwork(type); }, 200s);
  }
  EFI_STATUS ConnectByPppoe() { return Connect(PppLogin{u"user", u"secret"}); }

  EFI_STATUS Download() {
    return machine_.Call([&] {
      const auto firmware = connection_.FetchLatestFirmware();
      if (!firmware) return firmware.Status();
      const auto image = connection_.Download(*firmware, [&](uint32_t percent) {
        EXPECT_EQ(machine_.events().tpl(), TPL_APPLICATION);
        percentages_.push_back(percent);
      });
      EXPECT_TRUE(!image || SameBytes(*image, image_));
      return image.Status();
    });
  }

  fake::Machine machine_;
  fake::NetworkCard& card_ = machine_.Add<fake::NetworkCard>();
  fake::ScriptedUpdateServer server_{card_};
  fake::ScriptedConcentrator concentrator_{card_};
  UpdateConnection connection_;
  Bytes image_ = Bytes(5000);
  std::vector<uint32_t> percentages_;

  // While the peers are still there to hear it.
  void TearDown() override { connection_.TearDown(); }
};

TEST_F(ConnectionTest, SplitResponsesArriveWholeAndOnlyUsbDrivesGetACopyInTheirRoot) {
  auto& stick = machine_.Add<fake::Volume>(fake::UsbPath(1));
  auto& disk = machine_.Add<fake::Volume>(fake::SataPath(0));
  stick.AddFile(u"\\A.CAP", Bytes(9000, 0xEE));
  server_.segment_size = 7;

  ASSERT_EQ(Connect(Dhcp{}), EFI_SUCCESS);
  ASSERT_EQ(Download(), EFI_SUCCESS);
  EXPECT_THAT(card_.connections, ElementsAre(server_.kAddress));
  EXPECT_EQ(stick.List().size(), 1U);
  EXPECT_EQ(stick.ReadFile(u"\\A.CAP"), image_);
  EXPECT_TRUE(disk.List().empty());
  ASSERT_GE(percentages_.size(), 2U);
  EXPECT_LT(percentages_.front(), percentages_.back());
}

TEST_F(ConnectionTest, AConnectionThatTheServerHasClosedIsMadeAgainOnce) {
  server_.tamper = [](Response& response) { response.then_close = true; };
  ASSERT_EQ(Connect(kFixed), EFI_SUCCESS);
  EXPECT_EQ(Download(), EFI_SUCCESS);
  EXPECT_EQ(card_.connections.size(), 2U);

  server_.tamper = [](Response& response) { response = {{}, true}; };
  EXPECT_EQ(Download(), EFI_CONNECTION_FIN);
  EXPECT_EQ(card_.connections.size(), 3U);
}

TEST_F(ConnectionTest, ABadResponseFailsTheDownloadAndTearsTheConnectionDown) {
  auto& stick = machine_.Add<fake::Volume>(fake::UsbPath(1));
  const std::pair<const char*, Response> kCases[] = {
      {"silence", {}},
      {"silence in the body", {{"HTTP/1.1 200 OK\r\nContent-Length: 99\r\n\r\nPK"}}},
      {"closed early", {{"HTTP/1.1 200 OK\r\nContent-Length: 99\r\n\r\nPK"}, true}},
      {"not found", {{"HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n"}}},
      {"no length", {{"HTTP/1.1 200 OK\r\n\r\nPK"}}},
      {"huge length", {{"HTTP/1.1 200 OK\r\nContent-Length: 99999999999\r\n\r\n"}}},
      {"endless head", {{std::string(100'000, 'x')}}},
      {"no archive", {{"HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n"}}},
  };
  for (const auto& [fault, bad] : kCases) {
    server_.tamper = [&](Response& response) {
      if (server_.requests.back().find(".zip") != std::string::npos) response = bad;
    };
    ASSERT_EQ(Connect(kFixed), EFI_SUCCESS) << fault;
    EXPECT_TRUE(Failed(Download())) << fault;
    EXPECT_FALSE(connection_.IsConnected()) << fault;
    EXPECT_EQ(card_.live_children(), 0U) << fault;
  }
  EXPECT_TRUE(stick.List().empty());
}

TEST_F(ConnectionTest, ASilentResolverIsReplacedButARejectedAnswerIsAFailure) {
  ASSERT_EQ(Connect(kFixed), EFI_SUCCESS);

  std::vector<Ipv4Address> asked;
  card_.on_datagram = [&](const Ipv4Address& resolver, ByteSpan) {
    asked.push_back(resolver);
    EXPECT_EQ(card_.live_children(), 1U);
    return std::nullopt;
  };
  EXPECT_EQ(Connect(kFixed), EFI_TIMEOUT);
  const Ipv4Address public_resolver{192, 0, 2, 53};
  EXPECT_THAT(asked, ElementsAre(kFixed.dns_server, public_resolver, public_resolver));

  card_.on_datagram = [](const Ipv4Address&, ByteSpan query) { return ToVector(query); };
  EXPECT_EQ(Connect(kFixed), EFI_NOT_FOUND);
  EXPECT_EQ(card_.connections.size(), 1U);
}

TEST_F(ConnectionTest, EveryTypeGoesOnToTheSecondInterface) {
  auto& second = machine_.Add<fake::NetworkCard>();
  const fake::ScriptedUpdateServer second_server{second};
  const fake::ScriptedConcentrator second_concentrator{second};
  card_.dhcp_delay.reset();
  card_.on_datagram = nullptr;
  card_.on_frame = nullptr;

  EXPECT_EQ(Connect(Dhcp{}), EFI_SUCCESS);
  EXPECT_EQ(Connect(kFixed), EFI_SUCCESS);
  EXPECT_EQ(ConnectByPppoe(), EFI_SUCCESS);
  EXPECT_EQ(second.connections.size(), 3U);
  EXPECT_EQ(card_.live_children(), 0U);
  connection_.TearDown();
}

TEST_F(ConnectionTest, TheFlagChoosesTheOtherServerAndFolder) {
  machine_.variables().Set(kFtmActiveFlagVariable, Bytes{0}, kStored);
  ASSERT_EQ(Connect(Dhcp{}), EFI_SUCCESS);
  EXPECT_TRUE(Failed(Download()));
  EXPECT_THAT(server_.requests.at(0), HasSubstr("GET /pub/TAVO/mb/idx/Z2/TAVO-AX370-PRO.idx "));
  EXPECT_THAT(server_.requests.at(0), HasSubstr("Host: download.tavo.example\r\n"));
}

TEST_F(ConnectionTest, ASessionIsPublishedUntilItIsTornDownAndItsPasswordIsNeverTraced) {
  ASSERT_EQ(ConnectByPppoe(), EFI_SUCCESS);
  const auto* data = LocateProtocol<TavoPppoeData>();
  ASSERT_TRUE(data);
  EXPECT_THAT(BytesOf(*data).first(13),
              ElementsAre(1, 0x52, 0x54, 0, 0, 0, 1, 0x52, 0x54, 0, 0, 0, 0xAC));
  EXPECT_THAT(BytesOf(*data).subspan(14), ElementsAre(0x64, 0x88, 0x11, 0, 0x12, 0x34, 0x21, 0));
  EXPECT_EQ(Instance<SharedAddresses>().net_station_address, concentrator_.kClientAddress);

  connection_.TearDown();
  EXPECT_FALSE(data->Enabled);
  EXPECT_EQ(PppoeFrame::Parse(concentrator_.sent_by_client.back())->code, PppoeCode::kPadt);
  const std::string trace = ToAscii(ToLower(ToUcs2(machine_.status_codes().debug_text())));
  EXPECT_THAT(trace, HasSubstr("42 49 4f 53"));
  EXPECT_THAT(trace, Not(testing::AnyOf(HasSubstr("secret"), HasSubstr("73 65 63"))));
}

TEST_F(ConnectionTest, NoConcentratorMeansSixPadisHalfASecondApart) {
  std::vector<fake::Duration> times;
  concentrator_.line = [&](Bytes&) {
    times.push_back(machine_.now());
    return 0;
  };
  EXPECT_EQ(ConnectByPppoe(), EFI_UNSUPPORTED);
  ASSERT_EQ(times.size(), 6U);
  EXPECT_NEAR((times[5] - times[0]) / 1ms, 2500, 20);
  EXPECT_THAT(ByteSpan{concentrator_.sent_by_client[5]}.subspan(12),
              ElementsAre(0x88, 0x63, 0x11, 9, 0, 0, 0, 16, 1, 1, 0, 4, 'B', 'I', 'O', 'S', 1, 3, 0,
                          4, 6, 0, 0, 0));
}

TEST_F(ConnectionTest, OnlyTheConcentratorsOwnPadtEndsTheSession) {
  MacAddress sender = {2, 0, 0, 0, 0, 0x66};
  concentrator_.line = [&](Bytes& frame) {
    if (PppProtocol{ByteReader{PppoeFrame::Parse(frame)->payload}.BigU16()} == PppProtocol::kLcp)
      concentrator_.SendPadt(sender);
    return 1;
  };
  EXPECT_EQ(ConnectByPppoe(), EFI_SUCCESS);
  sender = concentrator_.kAddress;
  EXPECT_EQ(ConnectByPppoe(), EFI_UNSUPPORTED);
}

TEST_F(ConnectionTest, AnyOneFrameMayBeLostButEndlessSilenceOrNoiseEndsInAFailure) {
  int frames = 0;
  const auto connect_with = [&](const std::function<int(int number, Bytes& frame)>& line) {
    connection_.TearDown();
    frames = 0;
    concentrator_.line = [&frames, line](Bytes& frame) { return line(frames++, frame); };
    return ConnectByPppoe();
  };

  for (const auto login : {std::optional{PppProtocol::kPap}, std::optional<PppProtocol>{}}) {
    concentrator_.login = login;
    ASSERT_EQ(connect_with([](int, Bytes&) { return 1; }), EFI_SUCCESS);
    for (int bad = 0, needed = frames - 1; bad < needed; ++bad) {
      SCOPED_TRACE(bad);
      EXPECT_EQ(connect_with([=](int number, Bytes&) { return number == bad ? 0 : 1; }),
                EFI_SUCCESS);
      EXPECT_EQ(connect_with([=](int number, Bytes&) { return number < bad ? 1 : 0; }),
                EFI_UNSUPPORTED);
      EXPECT_EQ(connect_with([=](int number, Bytes& frame) {
                  if (number >= bad) frame.resize(frame.size() - 3);
                  return 1;
                }),
                EFI_UNSUPPORTED);
    }
  }
  connection_.TearDown();
}

TEST_F(ConnectionTest, RepeatedAnswersDoNoHarm) {
  concentrator_.login = PppProtocol::kChap;
  concentrator_.line = [](Bytes& frame) {
    const auto parsed = *PppoeFrame::Parse(frame);
    const bool is_request =
        parsed.code == PppoeCode::kSessionData && parsed.payload[2] == kConfigureRequest;
    return parsed.ethernet.source == fake::ScriptedConcentrator::kAddress && !is_request ? 2 : 1;
  };
  EXPECT_EQ(ConnectByPppoe(), EFI_SUCCESS);
}

// Other drivers may use what the update screens leave alone: the built-in name, a plain archive,
// an address from text and an orderly close.
TEST_F(ConnectionTest, TheProtocolsAlsoServeWhatTheScreensLeaveAlone) {
  auto& stick = machine_.Add<fake::Volume>(fake::UsbPath(1));
  ASSERT_EQ(Connect(Dhcp{}), EFI_SUCCESS);
  auto& dns = *LocateProtocol<TAVO_DNS_PROTOCOL>();
  auto& http = *LocateProtocol<TAVO_HTTP_PROTOCOL>();
  auto& download = *LocateProtocol<TAVO_DOWNLOAD_PROTOCOL>();

  std::string asked;
  card_.on_datagram = [&](const Ipv4Address&, ByteSpan query) {
    asked.assign(query.begin() + 12, query.end());
    return fake::DnsAnswer(query, {198, 51, 100, 9});
  };
  machine_.Call([&] {
    size_t count = 0;
    EFI_HANDLE* devices = nullptr;
    EXPECT_EQ(dns.DNSDeviceHandle(&dns, &count, &devices), EFI_SUCCESS);
    const PoolPtr<EFI_HANDLE> owner{devices};
    const Ipv4Address mask{255, 255, 255, 0};
    DnsSession* session = nullptr;
    EXPECT_EQ(dns.DNSInit(&dns, &session, &mask), EFI_SUCCESS);
    EXPECT_EQ(dns.DNSConnect(&dns, devices[0], nullptr, session), EFI_SUCCESS);
    EXPECT_EQ(dns.GetIdxIPbyName(&dns, session), EFI_SUCCESS);
  });
  EXPECT_EQ(asked, std::string("\6update\4tavo\7example\0\0\1\0\1", 25));
  EXPECT_EQ(Instance<SharedAddresses>().dns_resolved_address, (Ipv4Address{198, 51, 100, 9}));

  const std::pair<const char16_t*, Ipv4Address> kTexts[] = {
      {u" \t192.168.1.10\r\n", {192, 168, 1, 10}},
      {u"192.168.1", {1, 2, 3, 4}},
      {u"192.168.1.256", {1, 2, 3, 4}},
      {u"192.168..1", {1, 2, 3, 4}},
      {u"192.168.1.1x", {1, 2, 3, 4}},
  };
  for (const auto& [text, expected] : kTexts) {
    Ipv4Address address{1, 2, 3, 4};
    EXPECT_EQ(http.StrToIPv4(text, &address), EFI_SUCCESS);
    EXPECT_EQ(address, expected) << ToAscii(text);
  }

  const std::string archive = server_.files.at(server_.kArchivePath);
  machine_.Call([&] {
    uint8_t* image = nullptr;
    size_t size = 0;
    EXPECT_EQ(download.Download_File(&download.CurrentSession, "update.tavo.example",
                                     server_.kArchivePath, /*unzip=*/false, /*copy_to_usb=*/true,
                                     &image, &size),
              EFI_SUCCESS);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(image), size), archive);
  });
  EXPECT_EQ(stick.ReadFile(u"\\Download.zip"), ToVector(BytesOfElements(archive)));
  EXPECT_EQ(ToAscii(http.FileName), "\\Download.zip");

  const size_t children = card_.live_children();
  EXPECT_EQ(machine_.Call([&] { return http.HTTPDisconnect(&http, http.CurrentSession); }),
            EFI_SUCCESS);
  EXPECT_EQ(card_.live_children(), children - 1);
}

}  // namespace
}  // namespace net
