#include "update/net/http/session.h"

#include <algorithm>

#include "platform/base/scope_exit.h"
#include "platform/base/text.h"
#include "update/net/base/trace.h"
#include "update/net/http/message.h"

namespace net {
namespace {

constexpr size_t kSegmentSize = 4096;
constexpr size_t kLongestHead = size_t{32} << 10;
constexpr uint64_t kLongestBody = uint64_t{1} << 30;

}  // namespace

HttpSession::HttpSession(const Ipv4Address& station, const Ipv4Address& mask, EFI_HANDLE image,
                         EFI_HANDLE protocol_handle)
    : local_{station, mask, {}} {
  record_.Tcp4pack = &stream_;
  record_.ImageHandle = image;
  record_.ProtocolHandle = protocol_handle;
}

EFI_STATUS HttpSession::Connect(EFI_HANDLE device, const IpConfigRecord* record,
                                const Ipv4Address& server) {
  if (!device) return EFI_ABORTED;
  device_ = device;
  server_ = server;
  record_.AddressRecord = record;
  if (record) {
    const auto routes = RoutesOf(*record);
    local_.routes.assign(routes.begin(), routes.end());
  }
  record_.TcpConfiguration = &stream_.Configuration();
  return stream_.Connect(device_, local_, server_);
}

EFI_STATUS HttpSession::PublishIndex(const std::vector<IndexEntry>& entries,
                                     const IndexEntry& latest) {
  auto records = PoolBuffer::Allocate(HTTPptr::kIndexRecords * sizeof(IndexRecord));
  if (!records) return records.Status();
  auto* table = reinterpret_cast<IndexRecord*>(records->Data());
  table[0] = ToIndexRecord(latest);
  const size_t count = std::min(entries.size(), HTTPptr::kIndexRecords);
  for (size_t i = 1; i < count; ++i) table[i] = ToIndexRecord(entries[i]);
  index_records_ = *std::move(records);
  record_.IdexDataptr = table;
  record_.EntryCount = static_cast<uint8_t>(count);
  return EFI_SUCCESS;
}

void HttpSession::PublishDownload(PoolBuffer zip, PoolBuffer rom, std::u16string_view entry_name) {
  zip_ = std::move(zip);
  rom_ = std::move(rom);
  record_.ZipData = zip_.Data();
  record_.zipRomSize = zip_.Size();
  record_.Rom = rom_.Data();
  record_.RomSize = rom_.Size();
  CopyText(record_.outFileName, entry_name);
}

Result<PoolBuffer> HttpSession::Get(std::string_view host, std::string_view path) {
  const auto request = BuildGetRequest(host, path);
  if (!request) return TraceFailure(kHttpFailure, "GET Fail\n");

  // What is left of a failed response must not be taken for the next one.
  ScopeExit abort{[this] { stream_.Abort(); }};
  std::string received;
  RETURN_IF_FAILED(TraceFailure(RequestWithRetry(*request, received), "HTTP Receive Fail: %r\n"));
  Result<PoolBuffer> body = ReceiveBody(received);
  NetDebugPrint("ReceiveFile fin, Status = %r\n", body.Status());
  if (body) abort.Cancel();
  return body;
}

EFI_STATUS HttpSession::RequestWithRetry(std::string_view request, std::string& received) {
  const EFI_STATUS status = Request(request, received);
  if (Succeeded(status) || status == EFI_TIMEOUT || !received.empty()) return status;

  // Servers close idle connections, and the user may have taken a while to decide.
  NetDebugPrint("HTTP connection is gone (%r), connecting again\n", status);
  RETURN_IF_FAILED(stream_.Connect(device_, local_, server_));
  return Request(request, received);
}

EFI_STATUS HttpSession::Request(std::string_view request, std::string& received) {
  RETURN_IF_FAILED(TraceFailure(stream_.Send(BytesOfElements(request)), "GET Fail\n"));
  Bytes segment(kSegmentSize);
  while (received.find(kEndOfHead) == std::string::npos) {
    if (received.size() > kLongestHead) return kHttpFailure;
    const Result<size_t> size = stream_.Receive(segment);
    if (!size) return size.Status();
    received.append(segment.begin(), segment.begin() + static_cast<ptrdiff_t>(*size));
  }
  return EFI_SUCCESS;
}

Result<PoolBuffer> HttpSession::ReceiveBody(std::string_view received) {
  const size_t head_size = received.find(kEndOfHead) + kEndOfHead.size();
  const auto length = ParseResponseHead(received.substr(0, head_size));
  if (!length) return kHttpFailure;
  if (*length == 0) return PoolBuffer{};
  if (*length > kLongestBody) return EFI_OUT_OF_RESOURCES;
  auto body = PoolBuffer::Allocate(*length);
  if (!body) return body.Status();

  const ScopedValue progress{
      progress_,
      HttpProgress{*length, CopyBytes(body->Span(), BytesOfElements(received.substr(head_size)))}};
  while (progress_.received_bytes < *length) {
    const Result<size_t> size = stream_.Receive(body->Span().subspan(progress_.received_bytes));
    if (!size) return size.Status();
    progress_.received_bytes += *size;
    Notify();
  }
  return body;
}

void HttpSession::Notify() const {
  if (observer_) observer_();
}

}  // namespace net
