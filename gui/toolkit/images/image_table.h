// A hash table of pictures under keys of any length.

#pragma once

#include "gui/toolkit/images/image_cache.h"
#include "platform/base/bytes.h"

namespace toolkit {

class ImageTable {
 public:
  ImageTable() = default;
  ImageTable(const ImageTable&) = delete;
  ImageTable& operator=(const ImageTable&) = delete;
  ~ImageTable();

  // Null when the key is not in the table.
  Image Find(ByteSpan key) const;
  // Replaces an earlier picture. When memory is short the new one is just not kept.
  void Put(ByteSpan key, Image image);

 private:
  struct Entry;

  Entry* FindEntry(ByteSpan key) const;

  Entry* head_ = nullptr;
};

}  // namespace toolkit
