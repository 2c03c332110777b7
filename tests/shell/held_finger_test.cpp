// A child walks by holding his finger on the way out, or on the person, that he wants. Across these scenes
// the straight way from where he comes in to the far side, to a door or to that person, is clear, so that one
// hold takes him there.

#include <functional>

#include "support/game_test.h"

namespace zv {
namespace {

using enum SceneId;

struct Way {
  SceneId scene;
  Point arrival;
  Point finger;  // held on the way out, on the screen
  SceneId next;
};

constexpr Way ways[] = {
    {Relaxia2, {80, 320}, {920, 320}, Cave},        // past the hub's spring
    {Relaxia2, {880, 320}, {40, 320}, Relaxia1},    //
    {Relaxia2, {80, 320}, {720, 600}, Relaxia6},    // below the spring to the far stair down
    {Relaxia2, {880, 320}, {240, 600}, Relaxia5},   //
    {Relaxia2, {240, 80}, {720, 40}, Relaxia4},     // along the far edge, over the Relaxian's head
    {Alph1, {80, 320}, {920, 320}, Home},           // behind the word tree's trunk
    {Alph1, {880, 320}, {40, 320}, Alph2},          //
    {Part1, {480, 560}, {480, 40}, Part4},          // under the mirror ball
    {Part1, {480, 80}, {480, 600}, Clubext},        //
    {Clubext, {608, 344}, {40, 352}, Oracle},       // out of the club's door, past its rope
    {Eaternia2, {480, 80}, {920, 320}, Eaternia3},  // past the spice sacks
    {Farm, {440, 80}, {552, 372}, Farmhouse},       // behind the turnip house, to its door
    {Alph3, {480, 80}, {184, 128}, Wframe},       // under the books by the road, behind W's house to its door
    {Farm, {880, 320}, {552, 372}, Farmhouse},    // down the east road, behind the turnip house to its door
    {Farm, {440, 80}, {920, 320}, Eaternia1},     // under the Eaternia signpost
    {Oracle, {80, 320}, {616, 428}, OracleInt},   // from the castle road, behind the poplar to the temple
    {Oracle, {240, 216}, {616, 428}, OracleInt},  // from the cave
    {Alph2, {136, 216}, {920, 320}, Alph1},       // from A's door, behind a talking block
    {Alph3, {480, 560}, {184, 128}, Wframe},      // from the square's road, behind X's house to W's door
    {Numerica1, {80, 320}, {800, 40}, Warzone},   // from the west door up to the north gate, by the abacus
    {Numerica3, {728, 472}, {920, 320}, Numerica2},   // back from the console, behind its screen
    {Home, {808, 96}, {920, 320}, Castle},            // down from the Feard king's stair, past the bush
    {Happyland6, {880, 496}, {816, 248}, HapHouse3},  // past the signpost to Harry's door
    {Feard8, {880, 400}, {272, 260}, Feard9},         // along the hall and onto the stair from the side
    {Alph1, {456, 416}, {40, 320}, Alph2},            // back from the words game, along the road above E
    {Alph3, {480, 560}, {768, 184}, Rframe},          // up from the war zone, past D and the signpost's pot
    {Alph2, {136, 216}, {480, 600}, Alph3},           // down from A's door, past O, to the crossroads
    {Feard9,
     {168, 96},
     {480, 600},
     Feard8},  // out of the stair's nook, down past a column's plinth to the stair
    {Castle, {440, 400}, {919, 320}, Oracle},  // off the drawbridge, along the moat's front rim
    {Castle, {80, 120}, {919, 320}, Oracle},   // along the north road behind the keep
    {Castle, {440, 560}, {40, 520}, Home},     // behind the flowerbed's tulips
    {Castle, {80, 120}, {40, 520}, Home},      // from the Happid gate down the grass by the woods
};

void PrintTo(const Way& way, std::ostream* out) { *out << way.scene << " from " << way.arrival; }

// A child holds his finger on a point until `there`, or until the figure has stood for half a second, when he
// lifts it. Whether he got there.
class Hand : public GameTest {
 protected:
  bool hold(Point finger, const std::function<bool()>& there) {
    constexpr int patience = 12;
    press(finger);
    int still = 0;
    Point last = place();
    const bool got = until(
        [&] {
          if (there()) return true;
          still = place() == last ? still + 1 : 0;
          last = place();
          return still == patience;
        },
        240);
    release();
    return got && there();
  }
};

class HeldFinger : public Hand, public testing::WithParamInterface<Way> {};

TEST_P(HeldFinger, TakesHimStraightThere) {
  const Way& way = GetParam();
  world().musictest = true;
  enter(way.scene, way.arrival);
  EXPECT_TRUE(hold(way.finger, [&] { return world().scene == way.next; }))
      << "from " << way.arrival << " he stopped at " << place();
}

INSTANTIATE_TEST_SUITE_P(Across, HeldFinger, testing::ValuesIn(ways));

struct Talk {
  SceneId scene;
  Point arrival;
  Point finger;  // held on him
  int balloon;   // what he says
};

constexpr Talk talks[] = {
    {Relaxia1, {880, 320}, {213, 577}, 328},   // below the basket
    {Relaxia1, {480, 256}, {795, 153}, 327},   // from the pillow, past the welcome board
    {Relaxia4, {480, 560}, {829, 473}, 341},   // from the stair, along the stones
    {Oracle, {880, 544}, {828, 181}, 432},     // up the east path, past a poplar and a rose bush
    {Oracle, {240, 216}, {828, 181}, 432},     // from the cave, under the wood behind the temple
    {Numerica1, {80, 320}, {821, 551}, 256},   // from the west door, behind the middle gun
    {School, {480, 80}, {856, 107}, 43},       // in from Happid, along under the bushes to the shadow house
    {School, {480, 80}, {100, 111}, 119},      // in from Happid, along the wall to the teenager
    {Part2, {480, 80}, {354, 71}, 165},        // out of the dacos door, behind its post
    {Feard8, {272, 312}, {666, 281}, 237},     // from the stairs, past a candelabra, to the singer
    {Happyland6, {160, 288}, {656, 619}, 17},  // off the quay, behind the king's house, to the gatekeeper
    {Happyland1, {480, 72}, {216, 443}, 5},    // down the path, behind the rainbow's cloud
    {Happyland3, {880, 320}, {592, 306}, 11},  // along the floor, below the last worker, to the next
    {Feard8, {880, 400}, {666, 281}, 237},   // from the maze, close by a candelabra's low foot, to the singer
    {Feard9, {168, 96}, {471, 115}, 243},    // out of the stair's nook, along the wall, behind an armrest
    {Clubext, {200, 192}, {662, 456}, 125},  // out of the alley, round the club's corner, to the bouncer
    {Part1, {480, 80}, {616, 512}, 154},     // down from the dance club, past the dance floor's corner
    {Part3, {480, 560}, {60, 75}, 177},      // in from the bet hall, clear of the bench and its lamp
    {Relaxia2, {880, 320}, {469, 153}, 329},   // in from the cave, behind the signpost, past the cairn
    {Castle, {880, 320}, {852, 116}, 489},     // up the temple road, clear of the rosebush, to the peasant
    {Castle, {880, 512}, {560, 560}, 148},     // from below the temple road, behind the dummy, to the knight
    {Numerica4, {480, 80}, {472, 454}, 307},   // down the number line to One on his podium
    {Oracle, {680, 472}, {828, 181}, 432},     // from beside the temple's door, round its corner column
    {Happyland6, {304, 296}, {240, 171}, 18},  // from beside the clarinet door, up past the house's foot
    {Happyland6, {456, 176}, {240, 171}, 18},  // from under the rainbow, behind the clarinet house
    {Happyland6, {496, 576}, {584, 267}, 19},  // from beside the king's door, up past his house's corner
    {Relaxia2,
     {80, 320},
     {885, 537},
     330},  // from the landing, along the spring's low rim, to the lower Relaxian
};

void PrintTo(const Talk& talk, std::ostream* out) { *out << talk.scene << " from " << talk.arrival; }

class HeldOnSomeone : public Hand, public testing::WithParamInterface<Talk> {};

TEST_P(HeldOnSomeone, TakesHimToTalk) {
  const Talk& talk = GetParam();
  world().musictest = true;  // past the first song, when the school yard's shadow house has come
  enter(talk.scene, talk.arrival);
  EXPECT_TRUE(hold(talk.finger, [this] { return balloon() != 0; }))
      << "from " << talk.arrival << " he stopped at " << place();
  EXPECT_EQ(balloon(), talk.balloon);
}

INSTANTIATE_TEST_SUITE_P(Across, HeldOnSomeone, testing::ValuesIn(talks));

// A child holds his finger on the middle of someone as he is drawn.
struct Seen {
  SceneId scene;
  Point arrival;
  ArtName person;
  int balloon;
};

constexpr Seen seen[] = {
    {Part6, {880, 320}, "security"_art, 165},  // the shop's guard, beside the way out at the bottom edge
    {Part5, {800, 64}, "security"_art, 165},   // the guard on the burger street, from the toss
};

void PrintTo(const Seen& talk, std::ostream* out) { *out << talk.scene << " from " << talk.arrival; }

class HeldOnSomeoneSeen : public Hand, public testing::WithParamInterface<Seen> {};

TEST_P(HeldOnSomeoneSeen, TakesHimToTalk) {
  const Seen& talk = GetParam();
  world().musictest = true;
  enter(talk.scene, talk.arrival);
  const Clip* person = find(talk.person);
  ASSERT_NE(person, nullptr);
  EXPECT_TRUE(hold(person->bounds().centre(), [this] { return balloon() != 0; }))
      << "from " << talk.arrival << " he stopped at " << place() << " in " << world().scene;
  EXPECT_EQ(balloon(), talk.balloon);
}

INSTANTIATE_TEST_SUITE_P(Across, HeldOnSomeoneSeen, testing::ValuesIn(seen));

}  // namespace
}  // namespace zv
