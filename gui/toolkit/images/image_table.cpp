#include "gui/toolkit/images/image_table.h"

#define HASH_NONFATAL_OOM 1
#include <uthash.h>

#include <utility>

namespace toolkit {

struct ImageTable::Entry {
  Bytes key;
  Image image;
  UT_hash_handle hh;
};

ImageTable::~ImageTable() {
  Entry* entry = head_;
  HASH_CLEAR(hh, head_);
  while (entry) delete std::exchange(entry, static_cast<Entry*>(entry->hh.next));
}

Image ImageTable::Find(ByteSpan key) const {
  const Entry* entry = FindEntry(key);
  return entry ? entry->image : nullptr;
}

void ImageTable::Put(ByteSpan key, Image image) {
  if (Entry* earlier = FindEntry(key)) {
    earlier->image = std::move(image);
    return;
  }
  auto* entry = new Entry{ToVector(key), std::move(image), {}};
  HASH_ADD_KEYPTR(hh, head_, entry->key.data(), key.size(), entry);
  if (!entry->hh.tbl) delete entry;
}

ImageTable::Entry* ImageTable::FindEntry(ByteSpan key) const {
  Entry* entry = nullptr;
  HASH_FIND(hh, head_, key.data(), key.size(), entry);
  return entry;
}

}  // namespace toolkit
