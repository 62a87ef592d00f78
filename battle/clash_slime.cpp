/*
 * Plays a timed three-way game between the player and a slime. launch hands the slime's actor and
 * hand to the presenter, which resets both gauges. From then on ClashScreen::update drives the
 * game: the presenter's tick moves the slime's gauge and may pick its hand, while a key sets the
 * player's. Once both gauges are over, the two hands are compared and the result goes out as a
 * right, wrong or other answer.
 */
#include "battle/clash_slime.h"

#include "base/direction.h"
#include "base/random_range.h"
#include "battle/battle.h"
#include "battle/hero_participant.h"
#include "battle/scene/battle_actor.h"
#include "battle/scene/ground.h"
#include "battle/scene/reacting_actor.h"
#include "render/picture.h"
#include "render/world_graphics.h"
#include "shell/screens/keyboard.h"

namespace {

int ball_size(bool width)
{
    // Without the picture the panel has size 0.
    const Picture* ball = world_picture(BattleGauge::ball_entry);
    if (ball == nullptr)
        return 0;
    return width ? ball->width() : ball->height();
}

ClashHand hand_of_direction(Direction direction)
{
    switch (direction) {
    case Direction::left:
        return ClashHand::one;
    case Direction::up:
        return ClashHand::two;
    case Direction::right:
        return ClashHand::three;
    // Down, or a key without a direction, gives no hand, and on_char then leaves the key
    // unclaimed.
    default:
        return ClashHand::none;
    }
}

} // namespace

int ClashPanel::width() const { return ball_size(true); }

int ClashPanel::height() const { return ball_size(false); }

int ClashPanel::x() const { return anchor != nullptr ? anchor->current_point().x : 0; }

// Where texts rise above the slime.
int ClashPanel::y() const
{
    if (anchor == nullptr)
        return 0;
    const GroundPoint point = anchor->current_point();
    return ground_screen_y(point.z, point.height) - anchor->spread_height();
}

ClashScreen::ClashScreen(ClashPresenter& presenter)
    : presenter_(presenter)
{
}

void ClashScreen::on_char(int character)
{
    // The first hand is final: later keys are ignored, as are keys after the time is over.
    if (player_gauge_.ticks >= BattleGauge::end_tick || player_gauge_.has_choice())
        return;
    const ClashHand hand = hand_of_direction(direction_of_key(character));
    if (hand == ClashHand::none)
        return;
    player_gauge_.choose(hand);
    key_claimed_ = 1;
}

void ClashScreen::update()
{
    // The presenter goes first, so it judges the player's ball as the previous tick left it; a
    // ball that lands now is seen on the next tick.
    presenter_.tick();
    player_gauge_.tick();
}

void ClashScreen::draw() { player_gauge_.draw_at(gauge_x, gauge_y); }

void ClashScreen::handle_event(const SDL_Event* event)
{
    // Cleared before the event is handled and set again by on_char, so takes_input speaks for the
    // latest event alone.
    key_claimed_ = 0;
    Screen::handle_event(event);
}

void ClashScreen::enter()
{
    Screen::enter();
    player_gauge_.ticks = 0;
    player_gauge_.choice = ClashHand::none;
    player_gauge_.flash = 0;
}

ClashPresenter::ClashPresenter() = default;

void ClashPresenter::draw_widget() { slime_gauge_.draw_at(panel_.x(), panel_.y()); }

void ClashPresenter::tick()
{
    // Runs even after the result is out, so the ball's own motion is not cut off; done_ stops just
    // the game below.
    slime_gauge_.tick();
    if (done_ != 0)
        return;
    // A slime that was given a hand at the start skips this whole choice.
    if (!slime_gauge_.has_choice() && slime_gauge_.is_running()) {
        const int32_t t = slime_gauge_.ticks;
        constexpr int32_t span = BattleGauge::end_tick - 10;
        // Close to the end a hand is forced, so the slime does not depend on the lucky rolls
        // below.
        if (slime_gauge_.remaining() <= 9) {
            slime_gauge_.choose_random();
        } else if (!slime_gauge_.is_flashing()) {
            // The chance to decide grows with the ticks; a flash without a hand holds it back.
            if (static_cast<int32_t>(random_range(8 * span)) <= t + 1)
                slime_gauge_.choose_random();
            else if (static_cast<int32_t>(random_range(32 * span)) <= t + 1)
                slime_gauge_.flash_random();
        }
    }
    const PlayerGauge& player = screen_.player_gauge();
    if (!player.is_over() || !slime_gauge_.is_over())
        return;
    // The player's hand is passed first, so ClashWinner::first means that the player won.
    switch (clash_result(player.choice, slime_gauge_.choice)) {
    case ClashWinner::first:
        answer_right();
        break;
    case ClashWinner::second:
        answer_wrong();
        break;
    case ClashWinner::draw:
        answer_other();
        break;
    }
    done_ = 1;
}

void ClashPresenter::start(QuestionOwner* new_owner, const BattleActor& slime_actor, ClashHand move)
{
    bind_owner(new_owner);
    slime_gauge_.ticks = 0;
    slime_gauge_.flash = 0;
    slime_gauge_.choice = ClashHand::none;
    screen_.reset_clock();
    // The panel keeps this pointer and reads the position through it whenever it is drawn, so the
    // actor has to exist as long as the panel is shown.
    panel_.anchor = &slime_actor;
    initial_move_ = move;
    // A hand of none leaves the choice to tick.
    slime_gauge_.choice = move;
    PlayerGauge& player = screen_.player_gauge();
    player.ticks = 0;
    player.choice = ClashHand::none;
    player.flash = 0;
    done_ = 0;
}

ClashQuestionLink::ClashQuestionLink(ClashSlime& slime)
    : QuestionLink(slime, false)
    , clash_slime_(slime)
{
}

void ClashQuestionLink::launch()
{
    // No game starts for a slime without an actor, since the ball would have nothing to follow.
    if (const ReactingActor* actor = clash_slime_.actor())
        presenter_.start(this, *actor, clash_slime_.move());
}

void ClashQuestionLink::miss() { clash_slime_.attack_and_drop(1); }

void ClashQuestionLink::react() { clash_slime_.react_wrong_and_drop(); }

bool ClashSlime::join_with_move(ClashHand move)
{
    move_ = move;
    Battle* owner = battle();
    ReactingActor* actor
        = owner != nullptr ? owner->scene().scene().spawn_clash_slime(static_cast<int32_t>(move)) : nullptr;
    // Without a battle or a placed actor the slot stays inactive and can be picked for a later
    // join.
    if (!set_actor(actor))
        return false;
    active_ = 1;
    return true;
}
