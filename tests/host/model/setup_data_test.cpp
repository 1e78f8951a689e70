#include <functional>

#include "forms/model/compiled_records.h"
#include "platform/base/byte_writer.h"
#include "tests/host/model/model_test.h"

namespace forms {
namespace {

using compiled::SETUP_DATA_HEADER;

// The board's data, with a way to change one record of it.
class Block {
 public:
  template <typename Record>
  void Edit(size_t position, std::type_identity_t<std::function<void(Record&)>> change) {
    auto record = At<Record>(position);
    change(record);
    CopyBytes(MutableByteSpan{bytes}.subspan(position), BytesOf(record));
  }
  void Put(size_t position, uint32_t value) {
    Edit<uint32_t>(position, [&](uint32_t& word) { word = value; });
  }
  void EditPage(size_t id, std::function<void(compiled::Page&)> change) {
    Edit<compiled::Page>(PageAt(id), change);
  }
  void EditControl(std::function<void(compiled::Control&)> change) {
    Edit<compiled::Control>(header.control_block, change);
  }
  size_t PageAt(size_t id) const { return At<uint32_t>(header.page_list + 4 + 4 * id); }

  Bytes bytes = BoardSetupData();
  const SETUP_DATA_HEADER header = At<SETUP_DATA_HEADER>(0);

 private:
  template <typename Record>
  Record At(size_t position) const {
    return FromBytes<Record>(ByteSpan{bytes}.subspan(position));
  }
};

class SetupDataTest : public ModelTest {
 protected:
  void AddSection(const EFI_GUID& subtype, const Bytes& data) {
    machine_.firmware().main().AddSection(fake::Machine::kImageFile,
                                          fake::FreeformSection(subtype, data));
  }
};

TEST_F(SetupDataTest, ComesFromTheSectionWithItsSubtype) {
  IndexSetupData({});
  AddSection("11111111-2222-3333-4444-555555555555"_guid, {1, 2, 3});
  EXPECT_EQ(LoadSetupData(machine_.image()), EFI_NOT_FOUND);

  AddSection(compiled::kSectionGuid, BoardSetupData());
  const size_t blocks = machine_.pool().live_blocks();
  ASSERT_EQ(LoadSetupData(machine_.image()), EFI_SUCCESS);
  EXPECT_EQ(machine_.pool().live_blocks(), blocks);
  EXPECT_EQ(VariableList().size(), 55u);
  EXPECT_EQ(FindVariable(u"BootOrder", "8BE4DF61-93CA-11D2-AA0D-00E098032B8C"_guid), 7u);
  EXPECT_EQ(PageList()[1].form_id, 10001);
  EXPECT_EQ(FormsetKeyOf(PageList()[1]),
            (FORMSET_KEY{"7B59104A-C00D-4158-87FF-F04D6396A915"_guid, 1, 0}));
}

TEST_F(SetupDataTest, DamagedDataIsRefused) {
  const std::pair<const char*, std::function<void(Block&)>> kCases[] = {
      {"cut short", [](Block& b) { b.bytes.pop_back(); }},
      {"list beyond the end", [](Block& b) { b.Put(offsetof(SETUP_DATA_HEADER, page_list), ~0u); }},
      {"huge count", [](Block& b) { b.Put(b.header.variable_list, ~0u); }},
      {"no pages", [](Block& b) { b.Put(b.header.page_list, 0); }},
      {"keys with a gap", [](Block& b) { b.Put(b.header.formset_key_list + 8, 12); }},
      {"too few formset lengths",
       [](Block& b) {
         b.Put(offsetof(SETUP_DATA_HEADER, formset_lengths), b.header.special_item_list - 4);
       }},
      {"unknown key", [](Block& b) { b.EditPage(1, [](auto& p) { p.formset_key = 2; }); }},
      {"misplaced page", [](Block& b) { b.EditPage(1, [](auto& p) { p.page_id = 2; }); }},
      {"parents in a ring", [](Block& b) { b.EditPage(1, [](auto& p) { p.parent_id = 2; }); }},
      {"unknown variable", [](Block& b) { b.EditControl([](auto& c) { c.variable_index = 55; }); }},
      {"unknown page", [](Block& b) { b.EditControl([](auto& c) { c.destination_page = 999; }); }},
      {"condition before the package",
       [](Block& b) { b.EditControl([](auto& c) { c.condition = -28; }); }},
      {"defaults beyond the end",
       [](Block& b) { b.EditControl([](auto& c) { c.value_width = c.default_width = 0xFFFF; }); }},
  };
  for (const auto& [name, damage] : kCases) {
    Block block;
    damage(block);
    EXPECT_EQ(ParseSetupData(block.bytes).Status(), EFI_VOLUME_CORRUPTED) << name;
  }
}

TEST_F(SetupDataTest, ControlRecordHasItsDocumentedLayout) {
  ByteWriter record;
  record.U64(0).U32(3).U16(0x55).U16(9).U8(2).U8(0).U16(0x66).U16(CONTROL_TYPE_NUMERIC);
  record.U16(0).U16(kNoPage).U16(0).U32(0x1'32'34).U16(7).U16(4).U16(5).U16(0);
  record.U64(100).U64(-20).U16(2).U16(2).U16(8).U16(0);
  record.U16(0x0102).U16(0x0304).U16(1).U16(0x0506).U16(0x20).U16(0x0708);
  Block block;
  block.Put(block.PageAt(0) + sizeof(compiled::Page),
            block.bytes.size() - block.header.control_block);
  block.bytes = ByteWriter{}.Append(block.bytes).Append(record.View()).Take();

  const SETUP_CONTROL control = ParseSetupData(block.bytes)->pages.at(0).controls.at(0);
  EXPECT_EQ(std::tuple(control.variable_index, control.question_id, control.device_path_string,
                       control.target_question_id, control.help, control.prompt),
            std::tuple(3u, 0x55, 9, 0x66, 7, 8));
  EXPECT_EQ(std::tuple(control.key_group, control.key_number), std::tuple(4, 5));
  EXPECT_EQ(std::tuple(control.opcode_offset, control.condition_offset), std::tuple(100u, 80u));
  const ControlFlags& flags = control.flags;
  EXPECT_EQ(std::tuple(flags.access, flags.reset_required, flags.read_only, flags.interactive,
                       flags.refresh_period, flags.refresh_event),
            std::tuple(AccessMode::kGreyForUser, false, true, true, 0x32, true));
  EXPECT_EQ(control.mfg_default, (Bytes{2, 1}));
  EXPECT_EQ(control.std_default, (Bytes{4, 3}));
  ASSERT_EQ(control.store_defaults.size(), 2u);
  EXPECT_EQ(control.store_defaults[1].store_id, 0x20);
  EXPECT_EQ(control.store_defaults[1].value, (Bytes{8, 7}));
}

TEST_F(SetupDataTest, LimitsAreReportedAndRecordsKept) {
  const SETUP_VARIABLE* first = &VariableList().front();
  while (VariableList().size() < 299) AppendVariable({});
  EXPECT_THAT(host_.boxes, testing::IsEmpty());
  EXPECT_EQ(AppendVariable({}), 299u);
  EXPECT_THAT(host_.boxes,
              testing::ElementsAre(FakeFormsHost::Box{u" Unrecoverable Error",
                                                      u"Reached ZEL Maximum supported variables"}));
  EXPECT_EQ(first, &VariableList().front());

  host_.can_show_boxes = false;
  SETUP_PAGE crowded;
  crowded.controls.resize(0xFFFE);
  EXPECT_EQ(GetPageByIndex(AppendPage(std::move(crowded)))->controls.size(), 0xFFFEu);
  EXPECT_TRUE(machine_.console().Shows(u"Reached ZEL Maximum supported Controls"));

  RestoreCompiledLists();
  EXPECT_EQ(VariableList().size(), 55u);
}

}  // namespace
}  // namespace forms
