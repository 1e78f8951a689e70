// Fetches files from one web server over a connection that is kept between requests.
#pragma once

#include "platform/uefi/pool.h"
#include "update/net/http/tcp_stream.h"
#include "update/net/http/update_index.h"

namespace net {

// The request could not be made, or the server did not answer it with a file.
inline constexpr EFI_STATUS kHttpFailure{~uint64_t{0}};

// Both are 0 while no response is being received.
struct HttpProgress {
  uint64_t content_length = 0;
  uint64_t received_bytes = 0;
};

// It publishes what it has fetched in its record, for the callers of the protocols.
class HttpSession {
 public:
  HttpSession(const Ipv4Address& station, const Ipv4Address& mask, EFI_HANDLE image = nullptr,
              EFI_HANDLE protocol_handle = nullptr);
  HttpSession(const HttpSession&) = delete;
  HttpSession& operator=(const HttpSession&) = delete;

  // The routes are copied; the record is only named in ours.
  EFI_STATUS Connect(EFI_HANDLE device, const IpConfigRecord* record, const Ipv4Address& server);
  EFI_STATUS Disconnect() { return stream_.Disconnect(); }

  // The whole body, in a buffer that is allocated once.
  Result<PoolBuffer> Get(std::string_view host, std::string_view path);

  const HttpProgress& Progress() const { return progress_; }
  // The observer is called often during a transfer, from the main flow, so it may draw.
  void SetObserver(std::function<void()> observer) { observer_ = std::move(observer); }

  HTTPptr& Record() { return record_; }
  // The first published record is `latest`, and the others the entries from the second on.
  EFI_STATUS PublishIndex(const std::vector<IndexEntry>& entries, const IndexEntry& latest);
  // Both stay until the next download; `rom` may be empty when the archive was not unpacked.
  void PublishDownload(PoolBuffer zip, PoolBuffer rom, std::u16string_view entry_name);

 private:
  // Both fill `received` with the head and whatever has come with it.
  EFI_STATUS RequestWithRetry(std::string_view request, std::string& received);
  EFI_STATUS Request(std::string_view request, std::string& received);
  Result<PoolBuffer> ReceiveBody(std::string_view received);
  void Notify() const;

  EFI_HANDLE device_ = nullptr;
  LocalAddress local_;
  Ipv4Address server_{};
  HttpProgress progress_;
  std::function<void()> observer_;
  TcpStream stream_{[this] { Notify(); }};
  HTTPptr record_{};
  PoolBuffer index_records_;
  PoolBuffer zip_;
  PoolBuffer rom_;
};

}  // namespace net
