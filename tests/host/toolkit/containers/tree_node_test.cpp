#include "gui/toolkit/containers/tree_node_container.h"
#include "gui/toolkit/containers/vertical_list_container.h"
#include "gui/toolkit/runtime/layout_scale.h"
#include "tests/host/toolkit/widgets/picture_fixture.h"

namespace toolkit {
namespace {

constexpr uint16_t kActionPicture = 4;
constexpr uint16_t kActionHoverPicture = 5;

// The header of a tree row grows and shrinks with the screen, and so must the places that it
// answers.
class ScaledTreeNodeTest : public PictureTest,
                           public testing::WithParamInterface<fake::Resolution> {
 protected:
  ScaledTreeNodeTest() : PictureTest{GetParam()} {}

  CVerticalListContainer& list_ =
      AddControl<CVerticalListContainer>(Desktop(), {{PropWidth, 400}, {PropHeight, 100}});
  CTreeNodeContainer& node_ = [this]() -> CTreeNodeContainer& {
    auto& node = AddControl<CTreeNodeContainer>(*list_.GetChildHost(),
                                                {{PropWidth, 400},
                                                 {PropAutoHeight, true},
                                                 {PropFocusable, true},
                                                 {PropTreeIcon3, kActionPicture},
                                                 {PropTreeIcon4, kActionHoverPicture}});
    node.SetValueType(ValueType::kText);
    node.SetDisplayData(u"Node");
    return node;
  }();
  const int width_ = node_.GetContentView().GetWidth();
  const int header_ = ScaleY(23);
  // Where the action icon is drawn, in its middle.
  const gfx::Point icon_{width_ - ScaleX(5) - 1, header_ / 2};
};

TEST_P(ScaledTreeNodeTest, TheActionAnswersWhereTheScaledHeaderShowsIt) {
  ASSERT_EQ(node_.GetView().GetHeight(), header_);

  MoveTo({width_ / 2, header_ / 2});
  EXPECT_EQ(PictureAt(icon_.x, icon_.y), kActionPicture);
  // The top left corner of the hover zone, which lies outside it at the design scale.
  MoveTo({width_ - ScaleX(14), ScaleY(7)});
  EXPECT_EQ(PictureAt(icon_.x, icon_.y), kActionHoverPicture);

  Click({width_ - ScaleX(23), header_ / 2});
  EXPECT_TRUE(TakeEvents().empty());
  Click({width_ - ScaleX(22), header_ - 1});
  EXPECT_EQ(TakeEvents(), (std::vector<std::pair<int, int>>{{9, -1}}));
}

INSTANTIATE_TEST_SUITE_P(Screens, ScaledTreeNodeTest,
                         testing::Values(fake::Resolution{1024, 600},
                                         fake::Resolution{1920, 1080}));

}  // namespace
}  // namespace toolkit
