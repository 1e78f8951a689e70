// The protocols as another driver calls them: with plain records of its own, laid out as the
// protocols document them, and route tables from the pool.

#include <gmock/gmock.h>

#include "platform/base/text.h"
#include "platform/uefi/pool.h"
#include "platform/uefi/protocol.h"
#include "resources/build_settings.h"
#include "tests/fake/machine.h"
#include "tests/support/printers.h"
#include "tests/support/scripted_concentrator.h"
#include "tests/support/scripted_update_server.h"
#include "update/net/protocols.h"

namespace net {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

// The other driver's own declarations.
struct PeerRoute {
  uint8_t subnet[4];
  uint8_t mask[4];
  uint8_t gateway[4];
};

struct PeerIpConfig {
  uint8_t station[4];
  uint8_t mask[4];
  uint32_t route_count;
  PeerRoute* routes;
};

struct PeerPppoeConfig {
  const uint8_t* service_name;
  uint32_t service_name_length;
  uint8_t* ac_name;
  uint32_t ac_name_length;
  uint8_t* ac_cookie;
  uint32_t ac_cookie_length;
  uint32_t send_count;
  uint16_t lcp_request_length;
  uint16_t mru;
  uint8_t want_accm;
  uint8_t want_mru;
  uint8_t name_length;
  uint8_t password_length;
  char name[41];
  char password[41];
  uint8_t addresses[3][4];
};

struct PeerIndexRecord {
  char16_t* module_name;
  char16_t name[64];
  uint64_t version;
  uint16_t year;
  uint8_t month;
  uint8_t day;
  char16_t rom_path[128];
};

struct PeerHttpSession {
  const void* address_record;
  uint8_t* rom;
  uint64_t rom_size;
  uint8_t* zip;
  uint64_t zip_size;
  char16_t out_file_name[128];
  void* tcp4pack;
  void* spare;
  EFI_HANDLE image;
  EFI_HANDLE protocol_handle;
  uint8_t entry_count;
  PeerIndexRecord* index;
  const void* tcp_configuration;
};

struct PeerDnsSession {
  const void* address_record;
  void* udp4pack;
  EFI_HANDLE image;
  EFI_HANDLE protocol_handle;
  const void* udp_configuration;
  uint16_t transaction_id;
};

// Passes the peer's records for whatever types our declarations give the parameters.
template <typename Result, typename... Parameters, typename... Arguments>
Result AsPeer(Result(EFIAPI* operation)(Parameters...), Arguments... arguments) {
  return operation(reinterpret_cast<Parameters>(arguments)...);
}

template <typename T>
T* PoolRecord() {
  void* block = nullptr;
  EXPECT_EQ(BootServices().AllocatePool(EfiBootServicesData, sizeof(T), &block), EFI_SUCCESS);
  return static_cast<T*>(std::memset(block, 0, sizeof(T)));
}

void FreePool(void* block) { EXPECT_EQ(BootServices().FreePool(block), EFI_SUCCESS); }

std::u16string TextOf(std::span<const char16_t> field) {
  return std::u16string{field.data(), std::u16string_view{field.data(), field.size()}.find(u'\0')};
}

constexpr PeerRoute kRoutes[] = {
    {{10, 0, 0, 0}, {255, 255, 255, 0}, {0, 0, 0, 0}},
    {{0, 0, 0, 0}, {0, 0, 0, 0}, {10, 0, 0, 1}},
    {{172, 16, 0, 0}, {255, 240, 0, 0}, {10, 0, 0, 254}},
};

class PublishedRecordsTest : public testing::Test {
 protected:
  PublishedRecordsTest() {
    machine_.Call([this] {
      ASSERT_EQ(InstallNetworkProtocols().Status(), EFI_SUCCESS);
      cable_ = LocateProtocol<TAVO_CABLE_PROTOCOL>();
      pppoe_ = LocateProtocol<TAVO_PPPOE_PROTOCOL>();
      dns_ = LocateProtocol<TAVO_DNS_PROTOCOL>();
      http_ = LocateProtocol<TAVO_HTTP_PROTOCOL>();
      download_ = LocateProtocol<TAVO_DOWNLOAD_PROTOCOL>();
      size_t count = 0;
      EFI_HANDLE* handles = nullptr;
      ASSERT_EQ(cable_->DeviceHandle(cable_, &count, &handles), EFI_SUCCESS);
      device_ = handles[0];
      FreePool(handles);
    });
  }
  ~PublishedRecordsTest() override {
    machine_.Call([] { CloseNetworkSessions(); });
  }

  // A record with a table of the routes above, as a peer fills it by hand.
  PeerIpConfig* PeerRecord() {
    auto* record = PoolRecord<PeerIpConfig>();
    *record = {{10, 0, 0, 7}, {255, 255, 255, 0}, std::size(kRoutes), nullptr};
    void* table = nullptr;
    EXPECT_EQ(BootServices().AllocatePool(EfiBootServicesData, sizeof kRoutes, &table),
              EFI_SUCCESS);
    record->routes = static_cast<PeerRoute*>(std::memcpy(table, kRoutes, sizeof kRoutes));
    return record;
  }

  PeerHttpSession* ConnectHttp(const PeerIpConfig* record) {
    PeerDnsSession* dns = nullptr;
    const uint8_t mask[4] = {255, 255, 255, 0};
    EXPECT_EQ(AsPeer(dns_->DNSInit, dns_, &dns, &mask), EFI_SUCCESS);
    EXPECT_EQ(AsPeer(dns_->DNSConnect, dns_, device_, record, dns), EFI_SUCCESS);
    EXPECT_EQ(AsPeer(dns_->GetIPbyName, dns_, dns, "update.tavo.example"), EFI_SUCCESS);
    PeerHttpSession* session = nullptr;
    const uint8_t station[4] = {10, 0, 0, 7};
    EXPECT_EQ(AsPeer(http_->HTTPInit, http_, &session, &station, &mask), EFI_SUCCESS);
    EXPECT_EQ(AsPeer(http_->HTTPConnect, http_, device_, record, session), EFI_SUCCESS);
    return session;
  }

  fake::Machine machine_;
  fake::NetworkCard& card_ = machine_.Add<fake::NetworkCard>();
  fake::ScriptedUpdateServer server_{card_};
  fake::ScriptedConcentrator concentrator_{card_};
  TAVO_CABLE_PROTOCOL* cable_ = nullptr;
  TAVO_PPPOE_PROTOCOL* pppoe_ = nullptr;
  TAVO_DNS_PROTOCOL* dns_ = nullptr;
  TAVO_HTTP_PROTOCOL* http_ = nullptr;
  TAVO_DOWNLOAD_PROTOCOL* download_ = nullptr;
  EFI_HANDLE device_ = nullptr;
};

TEST_F(PublishedRecordsTest, TheCableFillsACallersRecordWithARouteTableFromThePool) {
  card_.lease_routes = {{{10, 0, 0, 0}, {255, 255, 255, 0}, {0, 0, 0, 0}},
                        {{0, 0, 0, 0}, {0, 0, 0, 0}, {10, 0, 0, 1}}};
  machine_.Call([&] {
    auto* record = PoolRecord<PeerIpConfig>();
    for (int lease = 0; lease < 2; ++lease) {
      ASSERT_EQ(AsPeer(cable_->Start, cable_, device_, record), EFI_SUCCESS);
      EXPECT_THAT(record->station, ElementsAre(10, 0, 0, 50));
      EXPECT_THAT(record->mask, ElementsAre(255, 255, 255, 0));
      ASSERT_EQ(record->route_count, 2U);
      EXPECT_THAT(record->routes[1].gateway, ElementsAre(10, 0, 0, 1));
      // The caller owns the table.
      EXPECT_EQ(BootServices().FreePool(record->routes), EFI_SUCCESS);
    }
    FreePool(record);
  });
}

// Counted in ticks of the real-time clock's seconds, wherever in a second the wait begins.
TEST_F(PublishedRecordsTest, TheWaitForALeaseIsCountedOnTheClock) {
  const std::chrono::seconds ticks{settings::kDhcpWaitSeconds};
  for (const auto into_second : {0ms, 10ms, 500ms, 990ms}) {
    SCOPED_TRACE(into_second.count());
    const auto now = machine_.now();
    machine_.RunFor(1s - (now % 1s) + into_second);

    card_.dhcp_delay.reset();
    const auto start = machine_.now();
    machine_.Call([&] {
      auto* record = PeerRecord();
      const PeerIpConfig before = *record;
      EXPECT_EQ(AsPeer(cable_->Start, cable_, device_, record), EFI_TIMEOUT);
      EXPECT_EQ(std::memcmp(record, &before, sizeof before), 0);
      FreePool(record->routes);
      FreePool(record);
    });
    const auto waited = machine_.now() - start;
    EXPECT_GE(waited, ticks - 1s);
    EXPECT_LE(waited, ticks + 100ms);
    EXPECT_EQ(card_.live_children(), 0U);

    card_.dhcp_delay = ticks - 1100ms;
    machine_.Call([&] {
      auto* record = PoolRecord<PeerIpConfig>();
      EXPECT_EQ(AsPeer(cable_->Start, cable_, device_, record), EFI_SUCCESS);
      FreePool(record->routes);
      FreePool(record);
    });
  }
}

TEST_F(PublishedRecordsTest, DnsAndHttpTakeTheGatewayRoutesOfACallersRecord) {
  std::vector<uint16_t> query_ids;
  card_.on_datagram = [&](const EFI_IPv4_ADDRESS&, ByteSpan query) {
    query_ids.push_back(ByteReader{query}.BigU16());
    return fake::DnsAnswer(query, server_.kAddress);
  };
  machine_.Call([&] {
    auto* record = PeerRecord();
    PeerDnsSession* dns = nullptr;
    const uint8_t mask[4] = {255, 255, 255, 0};
    ASSERT_EQ(AsPeer(dns_->DNSInit, dns_, &dns, &mask), EFI_SUCCESS);
    ASSERT_EQ(AsPeer(dns_->DNSConnect, dns_, device_, record, dns), EFI_SUCCESS);
    ASSERT_EQ(AsPeer(dns_->GetIPbyName, dns_, dns, "update.tavo.example"), EFI_SUCCESS);
    EXPECT_EQ(dns->address_record, record);
    EXPECT_EQ(dns->image, dns_->ImageHandle);
    EXPECT_EQ(dns->protocol_handle, dns_->Handle);
    ASSERT_EQ(query_ids.size(), 1U);
    EXPECT_EQ(dns->transaction_id, query_ids[0]);

    PeerHttpSession* session = nullptr;
    ASSERT_EQ(AsPeer(http_->HTTPInit, http_, &session, &record->station, &record->mask),
              EFI_SUCCESS);
    ASSERT_EQ(AsPeer(http_->HTTPConnect, http_, device_, record, session), EFI_SUCCESS);
    EXPECT_EQ(session->address_record, record);
    EXPECT_EQ(session->image, http_->ImageHandle);
    EXPECT_EQ(session->protocol_handle, http_->Handle);
    EXPECT_NE(session->tcp_configuration, nullptr);
    FreePool(record->routes);
    FreePool(record);
  });
  ASSERT_EQ(card_.routes_added.size(), 4U);
  for (size_t i = 0; i < 4; ++i)
    EXPECT_TRUE(SameBytes(BytesOf(card_.routes_added[i]), BytesOf(kRoutes[1 + i % 2]))) << i;
  EXPECT_THAT(card_.connections, ElementsAre(server_.kAddress));
}

TEST_F(PublishedRecordsTest, TheIndexAndTheDownloadAreInTheSessionsRecord) {
  Bytes image(3000);
  for (size_t i = 0; i < image.size(); ++i) image[i] = i * 7;
  server_.Offer(1, fake::ZipOf("FW\\NEW.CAP", image));
  server_.files[server_.kIndexPath] =
      "<version> 1201\r\n<release-date> 5/3/2019\r\n<path> \\FW\\A\\a.zip\r\n"
      "<version> 1401\r\n<release-date> 6/4/2020\r\n<path> /FW/B/b.zip\r\n"
      "<version> 1302\r\n<release-date> 7/5/2021\r\n<path> \\FW\\C\\c.zip\r\n";
  machine_.Call([&] {
    PeerHttpSession* session = ConnectHttp(nullptr);
    ASSERT_TRUE(session);
    ASSERT_EQ(AsPeer(http_->GET_Idx, http_, session, "update.tavo.example", server_.kIndexPath),
              EFI_SUCCESS);
    ASSERT_EQ(session->entry_count, 3);
    const PeerIndexRecord& latest = session->index[0];
    EXPECT_EQ(latest.version, 1401U);
    EXPECT_EQ(TextOf(latest.name), u"b.zip");
    EXPECT_EQ(TextOf(latest.rom_path), u"/FW/B");
    EXPECT_EQ(latest.year, 20);
    EXPECT_EQ(latest.month, 4);
    EXPECT_EQ(latest.day, 6);
    EXPECT_EQ(session->index[2].version, 1302U);
    EXPECT_EQ(TextOf(session->index[2].name), u"c.zip");

    uint8_t* rom = nullptr;
    size_t size = 0;
    http_->CurrentSession = download_->CurrentSession =
        reinterpret_cast<decltype(download_->CurrentSession)>(session);
    ASSERT_EQ(AsPeer(download_->Download_File, &session, "update.tavo.example",
                     server_.kArchivePath, true, false, &rom, &size),
              EFI_SUCCESS);
    EXPECT_EQ(session->rom, rom);
    EXPECT_TRUE(SameBytes({session->rom, session->rom_size}, image));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(session->zip), session->zip_size),
              server_.files.at(server_.kArchivePath));
    EXPECT_EQ(TextOf(session->out_file_name), u"FW\\NEW.CAP");
  });
}

TEST_F(PublishedRecordsTest, PppoeTakesTheCallersTextsAndFillsInTheRest) {
  machine_.Call([&] {
    auto* config = PoolRecord<PeerPppoeConfig>();
    std::strcpy(config->name, "user");
    std::strcpy(config->password, "secret");
    void* service = nullptr;
    ASSERT_EQ(AsPeer(pppoe_->PPPOEInit, pppoe_, device_, &service, config), EFI_SUCCESS);
    EXPECT_EQ(std::string_view(reinterpret_cast<const char*>(config->service_name),
                               config->service_name_length),
              "BIOS");
    EXPECT_EQ(config->lcp_request_length, 14);
    EXPECT_EQ(config->mru, 1492);
    EXPECT_EQ(config->want_accm, 0);
    EXPECT_EQ(config->want_mru, 1);
    EXPECT_EQ(config->name_length, 4);
    EXPECT_EQ(config->password_length, 6);

    ASSERT_EQ(AsPeer(pppoe_->Discovery, pppoe_, service), EFI_SUCCESS);
    uint8_t address[4] = {};
    uint8_t dns_server[4] = {};
    ASSERT_EQ(AsPeer(pppoe_->Session, pppoe_, service, &address, &dns_server), EFI_SUCCESS);
    EXPECT_TRUE(SameBytes(BytesOf(address), BytesOf(concentrator_.kClientAddress)));
    EXPECT_TRUE(SameBytes(BytesOf(dns_server), BytesOf(concentrator_.kDnsServer)));
    EXPECT_EQ(AsPeer(pppoe_->Stop, pppoe_, service), EFI_SUCCESS);

    // Texts without their terminators are taken up to the room they have.
    std::memset(config->name, 'n', sizeof config->name);
    ASSERT_EQ(AsPeer(pppoe_->PPPOEInit, pppoe_, device_, &service, config), EFI_SUCCESS);
    EXPECT_EQ(config->name_length, 40);
    EXPECT_EQ(AsPeer(pppoe_->Stop, pppoe_, service), EFI_SUCCESS);
    FreePool(config);
  });
}

// A session that no Init handed out is not followed.
TEST_F(PublishedRecordsTest, SessionsThatAreNotCurrentAreRefused) {
  machine_.Call([&] {
    PeerDnsSession dns_record{};
    PeerHttpSession http_record{};
    uint8_t bogus[64] = {};
    EXPECT_EQ(AsPeer(dns_->DNSConnect, dns_, device_, static_cast<void*>(nullptr), &dns_record),
              EFI_INVALID_PARAMETER);
    EXPECT_EQ(AsPeer(dns_->GetIPbyName, dns_, &dns_record, "x.example"), EFI_INVALID_PARAMETER);
    EXPECT_EQ(AsPeer(http_->HTTPConnect, http_, device_, static_cast<void*>(nullptr), &http_record),
              EFI_INVALID_PARAMETER);
    EXPECT_EQ(AsPeer(http_->GET_Idx, http_, &http_record, "h", "/p"), EFI_INVALID_PARAMETER);
    EXPECT_EQ(AsPeer(pppoe_->Discovery, pppoe_, &bogus), EFI_INVALID_PARAMETER);
    EXPECT_EQ(AsPeer(pppoe_->Stop, pppoe_, &bogus), EFI_INVALID_PARAMETER);
  });
}

}  // namespace
}  // namespace net
