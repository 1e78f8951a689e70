// The properties that a screen's layout table can give a control. A control ignores those that it
// does not know. Lengths are in design units; see ScaleProperties.

#pragma once

#include <cstdint>

namespace toolkit {

enum PropertyId : uint16_t {
  // ---- Every control

  PropX = 301,
  PropY = 302,
  PropWidth = 303,
  PropHeight = 304,
  PropMarginX = 322,
  PropMarginY = 323,
  PropAutoHeight = 330,
  PropAutoWidth = 331,
  PropAutoSize = 332,
  PropAlpha = 329,
  PropFocusable = 335,
  PropTrackSelection = 366,
  PropForwardKeys = 409,
  PropDrawBackground = 393,
  PropDrawBorder = 394,
  PropDrawShadow = 395,

  PropText = 308,
  PropFontGuid = 309,
  PropFontSize = 310,
  PropTextAlign = 312,
  PropTextVAlign = 328,
  PropTextIndent = 333,
  PropTextInset = 334,

  PropTextColor = 305,
  PropFocusTextColor = 314,
  PropDisabledTextColor = 315,
  PropHoverTextColor = 316,
  PropHoverFocusTextColor = 317,

  // Of the whole view.
  PropBackColor = 306,
  PropFocusBackColor = 336,
  PropHoverBackColor = 337,
  PropHoverFocusBackColor = 338,
  PropDisabledBackColor = 339,

  // Of the frame.
  PropBorderColor = 1000,
  PropFocusBorderColor = 1001,
  PropDisabledBorderColor = 1002,
  PropHoverBorderColor = 1003,
  PropHoverFocusBorderColor = 1004,
  PropFillColor = 1005,
  PropFocusFillColor = 1006,
  PropDisabledFillColor = 1007,
  PropHoverFillColor = 1008,
  PropHoverFocusFillColor = 1009,
  PropSelectedFillColor = 1024,
  PropCornerRadius = 1100,  // In pixels, whatever the screen.
  PropFrameInset = 1101,    // Likewise.

  PropImageFile = 313,
  PropFocusImageFile = 324,
  PropHoverImageFile = 326,
  PropHoverFocusImageFile = 327,
  PropImagePackage = 367,
  PropFocusImagePackage = 368,
  PropHoverImagePackage = 370,
  PropHoverFocusImagePackage = 371,
  PropImageId = 372,
  PropFocusImageId = 373,
  PropHoverImageId = 375,
  PropHoverFocusImageId = 376,

  // Five further resources. Buttons take them as their icons.
  PropTextPackage0 = 377,
  PropTextPackage1,
  PropTextPackage2,
  PropTextPackage3,
  PropTextPackage4,
  PropTextId0 = 382,
  PropTextId1,
  PropTextId2,
  PropTextId3,
  PropTextId4,

  // ---- Containers. The container scales the lengths itself, along the axis that it uses.

  PropOrientation = 340,
  PropItemExtent = 341,
  PropPaddingLeft = 342,
  PropPaddingTop = 343,
  PropSpacingX = 344,
  PropSpacingY = 345,
  PropListStart = 346,
  PropListSpacing = 347,
  PropNavigationMode = 353,
  PropTimerPeriod = 354,
  PropActivateOnFocus = 388,
  PropPassAtEnds = 400,
  PropClipContent = 405,
  PropGridMode = 407,
  PropShrinkSpacing = 1102,  // A flag: a horizontal list closes up its items before it scrolls.

  // ---- Tree rows

  PropExpandable = 348,
  PropTreeIcon0 = 599,  // Expanded.
  PropTreeIcon1,        // Collapsed.
  PropTreeIcon2,        // Not shown.
  PropTreeIcon3,        // The action.
  PropTreeIcon4,        // The action under the pointer.

  // ---- Buttons

  PropIconAutoSize = 349,
  PropIconSize = 350,
  PropButtonWidth = 351,
  PropIconPlacement = 352,
  PropNoClickActivate = 392,
  PropTitleBackColor = 396,
  PropHighlightColor = 397,
  PropToggleState = 399,
  PropToggleMode = 401,
  PropTitleAutoHeight = 406,
  PropItemIcon0 = 604,  // The action of an item button.
  PropItemIcon1,        // The same under the pointer.

  // ---- Labels, titled images and text fields

  PropLineHeight = 402,
  PropTitleX = 403,
  PropTitleY = 404,
  PropAutoKeyboard = 355,
  PropPasswordTakesSpace = 1103,  // A flag: a password field takes the space like any character.
  PropEnterOpensEdit = 1104,      // A flag: a text edit opens an edit on Enter, and Esc cancels it.

  // ---- List boxes and combo boxes

  PropRowAutoHeight = 390,
  PropComboFlag = 391,  // Open above.
  PropListFlag = 408,   // A release elsewhere dismisses the list.
  PropArrowHeight = 512,
  PropArrowWidth = 513,
  PropListTextColor = 1010,
  PropListBackColor,
  PropListFocusTextColor,
  PropListFocusBackColor,
  PropListHoverTextColor,
  PropListHoverBackColor,
  PropRowTextColor = 1016,
  PropRowBackColor,
  PropRowFocusTextColor,
  PropRowFocusBackColor,
  PropRowHoverTextColor,
  PropRowHoverBackColor,
  PropRowHoverFocusTextColor,
  PropRowHoverFocusBackColor,

  // ---- Charts and the fan curve editor

  PropCurveTable = 361,
  PropPlotMargin1 = 362,
  PropPlotMargin2,
  PropPlotMargin3,  // Left.
  PropPlotMargin4,  // Bottom.
  PropSeriesData = 387,
  PropLineColor = 389,

  // ---- Switches

  PropSwitchStyle = 398,
  PropSwitchOnFile = 501,
  PropSwitchOffFile,
  PropSwitchDisabledOnFile,
  PropSwitchDisabledOffFile,
  PropSwitchHoverOnFile,
  PropSwitchHoverOffFile,
  PropSwitchFocusOnFile,
  PropSwitchFocusOffFile,
  PropSwitchHoverFocusOnFile,
  PropSwitchHoverFocusOffFile,
  PropSwitchOnPackage = 539,
  PropSwitchOffPackage,
  PropSwitchDisabledOnPackage,
  PropSwitchDisabledOffPackage,
  PropSwitchHoverOnPackage,
  PropSwitchHoverOffPackage,
  PropSwitchHoverFocusOnPackage,
  PropSwitchHoverFocusOffPackage,
  PropSwitchFocusOnPackage,
  PropSwitchFocusOffPackage,
  PropSwitchOnId = 549,
  PropSwitchOffId,
  PropSwitchDisabledOnId,
  PropSwitchDisabledOffId,
  PropSwitchHoverFocusOnId,
  PropSwitchHoverFocusOffId,
  PropSwitchHoverOnId,
  PropSwitchHoverOffId,
  PropSwitchFocusOnId,
  PropSwitchFocusOffId,

  // ---- Gauges

  PropScaleText0 = 514,  // The file of the face.
  PropScaleText1,        // Of the needle.
  PropScaleText2,        // Of the cover.
  PropScaleMin = 517,    // The angle of the lowest value.
  PropScaleMax,
  PropScaleFacePackage = 559,
  PropScaleNeedlePackage,
  PropScaleCoverPackage,
  PropScaleFaceId = 562,
  PropScaleNeedleId,
  PropScaleCoverId,

  // ---- Date and time pickers

  PropFieldWidth = 527,
  PropFieldHeight = 528,
  PropPickerButtonWidth = 537,
  PropPickerButtonHeight = 538,
  PropUpFile = 519,
  PropUpHoverFile = 521,
  PropUpFocusFile = 522,
  PropDownFile = 523,
  PropDownHoverFile = 525,
  PropDownFocusFile = 526,
  PropSetFile = 529,
  PropSetHoverFile = 531,
  PropSetFocusFile = 532,
  PropCancelFile = 533,
  PropCancelHoverFile = 535,
  PropCancelFocusFile = 536,
  PropUpPackage = 565,
  PropUpHoverPackage = 567,
  PropUpFocusPackage = 568,
  PropDownPackage = 569,
  PropDownHoverPackage = 571,
  PropDownFocusPackage = 573,
  PropSetPackage = 574,
  PropSetHoverPackage = 576,
  PropSetFocusPackage = 577,
  PropCancelPackage = 578,
  PropCancelHoverPackage = 580,
  PropCancelFocusPackage = 581,
  PropUpId = 582,
  PropUpHoverId = 584,
  PropUpFocusId = 585,
  PropDownId = 586,
  PropDownHoverId = 588,
  PropDownFocusId = 589,
  PropSetId = 590,
  PropSetHoverId = 592,
  PropSetFocusId = 593,
  PropCancelId = 594,
  PropCancelHoverId = 596,
  PropCancelFocusId = 597,
};

}  // namespace toolkit
