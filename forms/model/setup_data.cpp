#include "forms/model/setup_data.h"

#include <utility>

#include "forms/model/compiled_records.h"
#include "platform/base/byte_reader.h"
#include "platform/base/text.h"

namespace forms {
namespace {

static_assert(sizeof(FORMSET_KEY) == 20);

// The length field of a package header has 24 bits.
constexpr int64_t kPackageSizeLimit = 1 << 24;

SETUP_VARIABLE ToVariable(const compiled::Variable& record) {
  return {.guid = record.guid,
          .name = Ucs2FromBytes(BytesOf(record.name)).substr(0, kMaxVariableNameLength),
          .attributes = record.attributes,
          .store_id = static_cast<uint16_t>(record.store_id),
          .flags = {.not_saved = record.not_saved != 0,
                    .cache_only = record.cache_only != 0,
                    .efi_store = record.efi_store != 0,
                    .name_value = record.name_value != 0},
          .size = record.size};
}

SPECIAL_ITEM ToSpecialItem(const compiled::SpecialItem& record) {
  return {.variable_guid = record.variable_guid,
          .kind = static_cast<SpecialKind>(record.kind),
          .acts_by_kind = record.acts_by_kind != 0,
          .names_firmware_file = record.names_firmware_file != 0,
          .has_paths = record.has_paths != 0,
          .callback_before_listing = record.callback_before_listing != 0,
          .paths = Ucs2FromBytes(BytesOf(record.paths))};
}

SETUP_CONTROL ToControl(const compiled::Control& record) {
  SETUP_CONTROL control;
  control.type = static_cast<CONTROL_TYPE>(record.type);
  control.flags = {.visible = record.visible != 0,
                   .access = static_cast<AccessMode>(record.access),
                   .reset_required = record.reset_required != 0,
                   .read_only = record.read_only != 0,
                   .interactive = record.interactive != 0,
                   .expression_default = record.expression_default != 0,
                   .refresh_period = static_cast<uint8_t>(record.refresh_period),
                   .refresh_event = record.refresh_event != 0,
                   .value_expressions = record.value_expressions != 0};
  control.variable_index = record.variable_index;
  control.question_id = record.question_id;
  control.page_id = record.page_id;
  control.destination_page = record.destination_page;
  control.target_question_id = record.target_question_id;
  control.prompt = record.prompt;
  control.help = record.help;
  control.device_path_string = record.device_path_string;
  control.key_group = record.key_group;
  control.key_number = record.key_number;
  control.value_width = record.value_width;
  return control;
}

// One reader serves the whole block, so the first record out of bounds fails the parse.
class Parser {
 public:
  explicit Parser(ByteSpan bytes)
      : in_{bytes}, header_{in_.Read<compiled::SETUP_DATA_HEADER>()}, budget_{bytes.size()} {}

  Result<SetupData> Parse() {
    data_.root_formset = header_.root_formset;
    const auto texts = ReadAt<compiled::ScreenTexts>(header_.screen_texts);
    data_.screen_texts = {texts.title, texts.version_line};

    for (const size_t at : ReadList(header_.variable_list, header_.variable_list)) {
      data_.variables.push_back(ToVariable(ReadAt<compiled::Variable>(at)));
    }
    for (const size_t at : ReadList(header_.special_item_list, header_.special_item_list)) {
      data_.special_items.push_back(ToSpecialItem(ReadAt<compiled::SpecialItem>(at)));
    }
    ReadFormsets();

    const std::vector<size_t> pages = ReadList(header_.page_list, 0);
    page_count_ = pages.size();
    Require(page_count_ != 0 && page_count_ < kNoPage && !data_.variables.empty());
    for (const size_t at : pages) ReadPage(at);

    if (!in_.Ok()) return EFI_VOLUME_CORRUPTED;
    return std::move(data_);
  }

 private:
  void Require(bool condition) {
    if (!condition) in_.Fail();
  }

  // Offsets can name the same bytes again and again. Honest data never adds up to more than its
  // own size, and holding it to that keeps a small block from claiming all memory.
  ByteSpan Take(size_t size) {
    Require(size <= budget_);
    if (in_.Ok()) budget_ -= size;
    return in_.Bytes(size);
  }

  template <typename Record>
  Record ReadAt(size_t position) {
    in_.Seek(position);
    return FromBytes<Record>(Take(sizeof(Record)));
  }

  // Reads `count` offsets and returns the positions that they name.
  std::vector<size_t> ReadOffsets(size_t count, size_t base) {
    // Even the smallest record must be paid for, so this bounds the count.
    Require(count <= budget_ / sizeof(FORMSET_KEY));
    std::vector<size_t> positions;
    for (const uint32_t offset : ElementsFromBytes<uint32_t>(Take(count * sizeof(uint32_t)))) {
      positions.push_back(base + offset);
    }
    return positions;
  }

  std::vector<size_t> ReadList(size_t position, size_t base) {
    return ReadOffsets(ReadAt<uint32_t>(position), base);
  }

  void ReadFormsets() {
    const std::vector<size_t> keys = ReadList(header_.formset_key_list, header_.formset_key_list);
    for (size_t key = 0; key < keys.size(); ++key) {
      Require(keys[key] == keys[0] + key * sizeof(FORMSET_KEY));
      data_.formset_keys.push_back(ReadAt<FORMSET_KEY>(keys[key]));
      data_.formset_lengths.push_back(key == 0 ? 0 : ReadFormsetLength(key));
    }
  }

  uint32_t ReadFormsetLength(size_t key) {
    const size_t end = header_.formset_lengths + key * sizeof(compiled::FormsetLength);
    Require(end <= header_.special_item_list);
    return ReadAt<compiled::FormsetLength>(end - sizeof(compiled::FormsetLength)).package_length;
  }

  void ReadPage(size_t position) {
    const auto record = ReadAt<compiled::Page>(position);
    Require(record.page_id == data_.pages.size() && record.parent_id < page_count_ &&
            record.formset_key < data_.formset_keys.size());
    SETUP_PAGE& page = data_.pages.emplace_back();
    page.formset_key = record.formset_key;
    page.form_id = record.form_id;
    page.title = record.title;
    page.page_id = record.page_id;
    page.parent_id = record.parent_id;
    page.flags = {.not_listed = record.not_listed != 0,
                  .modal = record.modal != 0,
                  .dynamic = record.dynamic != 0,
                  .standard_form_map = record.standard_form_map != 0};
    for (const size_t at : ReadOffsets(record.control_count, header_.control_block)) {
      page.controls.push_back(ReadControl(at));
    }
  }

  SETUP_CONTROL ReadControl(size_t position) {
    const auto record = ReadAt<compiled::Control>(position);
    Require(record.variable_index < data_.variables.size() && record.page_id < page_count_ &&
            (record.destination_page < page_count_ || record.destination_page == kNoPage) &&
            record.default_width == record.value_width);
    SETUP_CONTROL control = ToControl(record);
    control.opcode_offset = PackageOffset(0, static_cast<int64_t>(record.opcode));
    control.condition_offset = PackageOffset(control.opcode_offset, record.condition);
    control.mfg_default = ToVector(Take(record.value_width));
    control.std_default = ToVector(Take(record.value_width));
    for (size_t store = 0; store < record.store_default_count && in_.Ok(); ++store) {
      const auto store_id = FromBytes<uint16_t>(Take(sizeof(uint16_t)));
      control.store_defaults.push_back({store_id, ToVector(Take(record.value_width))});
    }
    return control;
  }

  uint32_t PackageOffset(int64_t base, int64_t distance) {
    if (distance == 0) return 0;
    Require(distance > -base && distance < kPackageSizeLimit - base);
    return in_.Ok() ? base + distance : 0;
  }

  ByteReader in_;
  compiled::SETUP_DATA_HEADER header_;
  size_t budget_;
  size_t page_count_ = 0;
  SetupData data_;
};

// Whoever climbs from a page to its tab relies on getting there.
bool ParentsEndAtTheRoot(const std::vector<SETUP_PAGE>& pages) {
  for (const SETUP_PAGE& page : pages) {
    size_t steps = 0;
    for (uint16_t id = page.parent_id; id != kRootPage; id = pages[id].parent_id) {
      if (++steps == pages.size()) return false;
    }
  }
  return true;
}

}  // namespace

Result<SetupData> ParseSetupData(ByteSpan bytes) {
  Result<SetupData> data = Parser{bytes}.Parse();
  if (data && !ParentsEndAtTheRoot(data->pages)) return EFI_VOLUME_CORRUPTED;
  return data;
}

}  // namespace forms
