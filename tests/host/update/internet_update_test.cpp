// The screens of the update over the internet, against scripted peers.

#include <gmock/gmock.h>

#include "platform/variables/boot_flow_variables.h"
#include "platform/variables/setup_variable.h"
#include "platform/variables/update_variables.h"
#include "tests/support/scripted_concentrator.h"
#include "tests/support/scripted_update_server.h"
#include "tests/support/setup_machine.h"

namespace update {
namespace {

using namespace std::chrono_literals;
using fake::kEnter;

// Part of the consent question's text, enough to tell whether the question is on the screen.
constexpr std::u16string_view kStackQuestion = u"enables the network-related items";

// The server and the concentrator both answer on the machine's one network card. Members are built
// in the order they are declared and destroyed in reverse, so the machine has to come first and
// the peers last.
class InternetUpdate : public testing::Test {
 protected:
  // The offered capsule is 4000 equal filler bytes, not a BIOS, so a complete download still ends
  // in a refusal.
  InternetUpdate() { server_.Offer(1401, fake::ZipOf("NEW.CAP", Bytes(4000, 0x5A))); }

  void OpenTool() {
    machine_.EnterSetup();
    machine_.OpenTab(u"Tools");
    machine_.OpenRow(u"Lumo Flash 3");
  }

  // The click selects the tile and Next goes on with it. On a tile that is already selected, the
  // click alone would go on.
  void Choose(std::u16string_view tile) {
    machine_.ClickText(tile);
    machine_.ClickText(u"Next");
  }

  // Both variables are set once the tool is open, so that "via Internet" leads straight to the
  // connection types, without the consent question and its restart.
  void OpenConnectionTypes() {
    OpenTool();
    // The whole variable is copied and one byte changed, which keeps the other settings as they
    // are.
    Bytes setup = *machine_.variables().Get(kSetupVariable);
    setup[offsetof(SetupVariable, network_boot_policy)] = 6;
    machine_.variables().Set(kSetupVariable, setup, kStored);
    machine_.variables().Set(kNetworkStackVariable, Bytes{1, 0, 0, 0, 0, 0, 0, 0}, kStored);
    Choose(u"via Internet");
  }

  // A failed ASSERT leaves only this helper; the test that called it runs on.
  void Dismiss(std::u16string_view result) {
    ASSERT_TRUE(machine_.WaitForText(result, 60s));
    machine_.Settle();
    machine_.Press(kEnter);
    machine_.Settle();
  }

  fake::SetupMachine machine_;
  fake::NetworkCard& card_ = machine_.Add<fake::NetworkCard>();
  fake::ScriptedUpdateServer server_{card_};
  fake::ScriptedConcentrator concentrator_{card_};

  // While the peers are still there to hear the link end.
  void TearDown() override { machine_.PowerCycle(); }
};

TEST_F(InternetUpdate, TheStackIsSwitchedOnOnlyWithConsentAndTheToolOpensAgain) {
  OpenTool();
  // Nothing is selected yet, so Next has no effect, and the click after it only selects the tile.
  machine_.ClickText(u"Next");
  machine_.ClickText(u"via Internet");
  EXPECT_FALSE(machine_.Shows(kStackQuestion));
  machine_.SavePicture("update_method");
  // The second click on the selected tile counts as Next and brings up the question.
  machine_.ClickText(u"via Internet");
  ASSERT_TRUE(machine_.Shows(kStackQuestion));
  machine_.ClickText(u"No");
  EXPECT_EQ(machine_.variables().Get(kNetworkStackVariable)->front(), 0);

  // The tile is still selected after "No", so Next alone asks again.
  machine_.ClickText(u"Next");
  machine_.ClickText(u"Yes");
  ASSERT_TRUE(machine_.reset());
  machine_.Reboot();
  machine_.WaitForSetup();
  // OpenTool() is not called after the restart: the tool has to be open by itself, and the
  // variable reads 0 by then.
  EXPECT_EQ(machine_.variables().Get(kEnterLumoUpdateVariable), Bytes{0});
  Choose(u"via Internet");
  EXPECT_TRUE(machine_.Shows(u"Network Connection"));
  machine_.SavePicture("update_connection");
}

TEST_F(InternetUpdate, AVariableThatCannotBeReadOrWrittenMeansNoReset) {
  OpenTool();
  machine_.ClickText(u"via Internet");
  const auto setup = machine_.variables().Get(kSetupVariable);
  // One fault is active at a time: first Setup cannot be read, then Setup is readable but the
  // stack variable refuses the write. The tile stays selected between the passes.
  for (fake::Fault* fault : {&machine_.variables().read_fault(kSetupVariable),
                             &machine_.variables().write_fault(kNetworkStackVariable)}) {
    fault->FailAlways();
    machine_.ClickText(u"Next");
    machine_.ClickText(u"Yes");
    Dismiss(u"Connection Failed.");
    fault->Clear();
  }
  EXPECT_FALSE(machine_.reset());
  // This covers the second pass too, where a change to Setup could have been stored before the
  // other write failed.
  EXPECT_EQ(machine_.variables().Get(kSetupVariable), setup);
  EXPECT_EQ(machine_.variables().Get(kNetworkStackVariable)->front(), 0);
}

TEST_F(InternetUpdate, ATileOnlyMovesTheSelectionUntilItIsChosenAgainByMouseOrKey) {
  OpenConnectionTypes();
  machine_.ClickText(u"DHCP");
  machine_.ClickText(u"PPPoE");
  machine_.Settle();
  EXPECT_TRUE(machine_.Shows(u"Network Connection"));
  machine_.Press(kEnter);
  ASSERT_TRUE(machine_.WaitForText(u"Account: "));

  // Back to the choice, with nothing selected and the first tile focused.
  machine_.Press(fake::kEscape);
  // The first Enter only selects the focused tile, so the server has heard nothing; the second one
  // connects.
  machine_.Press(kEnter);
  machine_.Settle();
  EXPECT_TRUE(machine_.Shows(u"Network Connection"));
  EXPECT_TRUE(server_.requests.empty());
  machine_.Press(kEnter);
  EXPECT_TRUE(machine_.WaitForText(u"Latest BIOS file:"));
}

TEST_F(InternetUpdate, EachFailureHasItsPageAndTheNextAttemptWorks) {
  // Without a delay there is no DHCP answer at all, and the attempt fails.
  card_.dhcp_delay.reset();
  OpenConnectionTypes();
  Choose(u"DHCP");
  Dismiss(u"Connection Failed.");

  card_.dhcp_delay = 1s;
  machine_.ClickText(u"Internet (Offline)");
  Choose(u"DHCP");
  ASSERT_TRUE(machine_.WaitForText(u"NEW.zip"));
  machine_.Settle();
  machine_.SavePicture("update_download");
  machine_.ClickText(u"Cancel");
  // Only the offer has been asked for; Cancel came before the file was.
  EXPECT_EQ(server_.requests.size(), 1U);

  // The connection is still up, so there is no question about it.
  machine_.ClickText(u"Internet (Online)");
  ASSERT_TRUE(machine_.WaitForText(u"Latest BIOS file:"));
  machine_.ClickText(u"OK");
  Dismiss(u"Selected file is not a UEFI BIOS!");

  machine_.ClickText(u"Internet (Online)");
  ASSERT_TRUE(machine_.WaitForText(u"Latest BIOS file:"));
  // Set after the offer has arrived, so that it hits the download: the first segment loses its
  // last 9 bytes. Unlike the refused file above, this ends the connection, and the tile reads
  // Offline again.
  server_.tamper = [](fake::NetworkCard::Response& response) {
    response.segments.front().resize(response.segments.front().size() - 9);
  };
  machine_.ClickText(u"OK");
  EXPECT_TRUE(machine_.Shows(u"Downloading file from the internet..."));
  machine_.SavePicture("update_progress");
  ASSERT_TRUE(machine_.WaitForText(u"File not found!", 60s));
  machine_.Settle();
  machine_.SavePicture("update_result");
  Dismiss(u"File not found!");
  EXPECT_TRUE(machine_.Shows(u"Internet (Offline)"));
  EXPECT_FALSE(machine_.reset());
}

TEST_F(InternetUpdate, AFixedAddressIsUsedAsTypedAndTheRunningVersionIsUpToDate) {
  server_.Offer(1101, {});
  std::vector<EFI_IPv4_ADDRESS> resolvers;
  // Notes which resolver each query goes to, and answers with the server's address.
  card_.on_datagram = [&](const EFI_IPv4_ADDRESS& resolver, ByteSpan query) {
    resolvers.push_back(resolver);
    return fake::DnsAnswer(query, server_.kAddress);
  };
  OpenConnectionTypes();
  Choose(u"Fixed IP");
  machine_.Type(u"10\t0\t0\t7\t255\t255\t255\t0\t10\t0\t0\t1\t10\t20\t30\t254");
  machine_.SavePicture("update_fixed_address");
  machine_.ClickText(u"Back");
  // The form is confirmed without typing again, so it must have kept the numbers while the user
  // was back at the choice.
  Choose(u"Fixed IP");
  machine_.ClickText(u"OK");
  Dismiss(u"BIOS version is already up to date!");
  // Exactly one query, and to the typed resolver.
  EXPECT_THAT(resolvers, testing::ElementsAre(EFI_IPv4_ADDRESS{10, 20, 30, 254}));
  EXPECT_TRUE(machine_.Shows(u"Internet (Online)"));
}

TEST_F(InternetUpdate, ThePppoeFormTakesFortyCharacters) {
  // 0x28 is 40, the length of the password that follows: 39 times "p" and the "!".
  concentrator_.password = "me@isp\x28" + std::string(39, 'p') + "!";
  OpenConnectionTypes();
  Choose(u"PPPoE");
  // 45 characters are typed for the password. The "!" is the 40th and the last one kept; "extra"
  // is dropped, or the concentrator would not accept the login.
  machine_.Type(u"me@isp\t" + std::u16string(39, u'p') + u"!extra");
  machine_.SavePicture("update_pppoe");
  // The password is not readable on the form.
  EXPECT_FALSE(machine_.Shows(u"ppp"));
  machine_.ClickText(u"OK");
  EXPECT_TRUE(machine_.WaitForText(u"Latest BIOS file:"));
}

}  // namespace
}  // namespace update
