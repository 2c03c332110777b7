// From the king's room round the home kingdom, to the school yard: the oracle, the box launch and the
// xylophone, the jogging race (tripped once), the flea combing, the peel toss and tone memory (slipped once).

#include "lands/home/farm_player.h"
#include "lands/home/oracle_player.h"
#include "lands/home/sports_player.h"
#include "playthrough/journey.h"
#include "shell/overlays.h"

namespace zv {
namespace {

using enum SceneId;

void visitTheOracle(Journey& journey) {
  STEP(journey.go({CastleInside, Castle}));
  STEP(journey.meet("peasant"_art));
  STEP(journey.go({Oracle, OracleInt}));
  STEP(journey.meet("oracleguy"_art));
  ASSERT_TRUE(journey.completed(QuestId::VisitOracle));
  STEP(journey.go({Oracle}));
}

void winTheMagazineAndTheXylophone(Journey& journey) {
  STEP(journey.meet("fellow"_art));
  STEP(winBoxLaunch(journey));
  STEP(journey.arriveIn(Oracle));
  STEP(journey.go({Cave}));
  STEP(pushToXylophone(journey));
  ASSERT_TRUE(journey.world().hasxylophone);
  STEP(journey.go({Oracle}));
  STEP(journey.touch("fashionmagazine"_art));
  ASSERT_EQ(journey.world().inventory, ItemId::FashionMagazine);
  STEP(journey.go({Castle}));
  STEP(journey.putDownItem());
}

// He runs without jumping and trips on the first log; he takes the fresh start, and runs it to its end.
void winTheVoice(Journey& journey) {
  constexpr int tripped = 117, wellRun = 116;
  STEP(journey.go({Home}));
  STEP(journey.meet("jogger"_art));
  ASSERT_TRUE(journey.until([&] { return journey.balloon() != 0; })) << "no rules for the race";
  journey.closeBalloon();
  ASSERT_TRUE(journey.until([&] { return journey.balloon() == tripped; }, 400)) << "he never trips";
  journey.tap(speech::rightAnswer.centre());
  for (int frame = 0; frame < 2000 && journey.balloon() == 0; ++frame) jog(journey);
  ASSERT_EQ(journey.balloon(), wellRun) << "he trips again";
  journey.closeBalloon();
  ASSERT_TRUE(journey.until([&] { return journey.world().scene == Home; }));
  STEP(journey.arriveIn(Home));
  STEP(journey.touch("voice"_art));
  ASSERT_TRUE(journey.world().hasvoice);
  STEP(journey.saveAndLoad());
}

// He leaves the musjuice lying, for the dorg to fetch when it is wanted.
void winTheMusjuice(Journey& journey) {
  STEP(journey.go({Castle, Farm}));
  STEP(journey.meet("farmer"_art));
  for (int attempt = 0; attempt < 5 && !journey.world().fleakwin; ++attempt) {
    STEP(journey.meet("mus"_art));
    playFleaCombing(journey);
    STEP(journey.arriveIn(Farm));
  }
  STEP(journey.touch("musjuice"_art));
  ASSERT_EQ(journey.world().inventory, ItemId::Musjuice);
  STEP(journey.putDownItem());
}

void winTheBanjo(Journey& journey) {
  STEP(journey.go({Farmhouse}));
  STEP(journey.meet("gramps"_art));
  STEP(winPeelToss(journey));
  STEP(journey.arriveIn(Farmhouse));
  STEP(journey.touch("banjo"_art));
  ASSERT_TRUE(journey.world().hasbanjo);
}

// He slips on the first note, and the teenager lets him try again.
void loseToneMemory(Journey& journey) {
  constexpr int lostIt = 121;
  STEP(journey.meet("teenager"_art));
  ASSERT_EQ(journey.world().scene, GameDood);
  journey.closeBalloon();
  tapPad(journey, watchTones(journey).front() % 6 + 1);
  ASSERT_TRUE(journey.until([&] { return journey.world().scene == School; }, 200));
  EXPECT_TRUE(journey.until([&] { return journey.balloon() == lostIt; }, 48)) << "the teenager says nothing";
  STEP(journey.arriveIn(School));
  ASSERT_FALSE(journey.world().gamedoodwon);
}

void winTheVideoGame(Journey& journey) {
  STEP(journey.go({Farm, Castle, School}));
  STEP(loseToneMemory(journey));
  STEP(journey.meet("teenager"_art));
  STEP(winToneMemory(journey));
  STEP(journey.arriveIn(School));
  STEP(journey.touch("videogame"_art));
  ASSERT_TRUE(journey.world().hasvideogame);
}

}  // namespace

void helpTheHomeKingdom(Journey& journey) {
  STEP(visitTheOracle(journey));
  STEP(winTheMagazineAndTheXylophone(journey));
  STEP(winTheVoice(journey));
  STEP(winTheMusjuice(journey));
  STEP(winTheBanjo(journey));
  STEP(winTheVideoGame(journey));

  using enum MinigameId;
  EXPECT_THAT(journey.world().completedgames,
              ElementsAre(BoxLaunch, Jogging, FleaCombing, PeelToss, ToneMemory));
  EXPECT_THAT(journey.world().quests, ElementsAre(QuestId::EightChalices));
}

}  // namespace zv
