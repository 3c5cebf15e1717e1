/*
 * Declares the explicit specializations of Main::make, one for each owner type, so that a caller
 * links to the matching definition instead of instantiating the general template. C++ requires
 * such a declaration before the first use that would instantiate it, so code calling one of these
 * makers needs this header first. A new owner needs its line here as well as its definition.
 */
#pragma once
// The makers of the rooms' owners the main object holds (`Main::make`), each defined beside its
// owner's wiring in game/main/; the main object's constructor calls them.
#include "game/Main.hpp"

namespace game {

template <>
platform::core::Ref<screens::TradingEventEntry> Main::make<screens::TradingEventEntry>();
// The maker touches home and moneyRain only inside callbacks, so both may be made after it.
template <>
platform::core::Ref<screens::MailWindow> Main::make<screens::MailWindow>();
template <>
platform::core::Ref<screens::QuestWindow> Main::make<screens::QuestWindow>();
template <>
platform::core::Ref<screens::Stores> Main::make<screens::Stores>();
template <>
platform::core::Ref<screens::PictureBook> Main::make<screens::PictureBook>();
template <>
platform::core::Ref<screens::StartUpNotices> Main::make<screens::StartUpNotices>();
template <>
platform::core::Ref<screens::StoryTeller> Main::make<screens::StoryTeller>();
template <>
platform::core::Ref<screens::IntroSlides> Main::make<screens::IntroSlides>();
// The maker reads home->bottomBar while it builds the desk, so home must already exist when this
// one is called.
template <>
platform::core::Ref<screens::MarketDesk> Main::make<screens::MarketDesk>();
template <>
platform::core::Ref<screens::ProjectCycle> Main::make<screens::ProjectCycle>();
template <>
platform::core::Ref<screens::BankDesk> Main::make<screens::BankDesk>();
template <>
platform::core::Ref<screens::TowerWorks> Main::make<screens::TowerWorks>();
template <>
platform::core::Ref<screens::TopBarLevel> Main::make<screens::TopBarLevel>();
template <>
platform::core::Ref<screens::StaffOffice> Main::make<screens::StaffOffice>();
// towerWorks is used only inside callbacks and may be made later, but before the first of them
// runs.
template <>
platform::core::Ref<screens::LobbyDesk> Main::make<screens::LobbyDesk>();
template <>
platform::core::Ref<screens::FloorRoom> Main::make<screens::FloorRoom>();
template <>
platform::core::Ref<screens::MoreMenu> Main::make<screens::MoreMenu>();
template <>
platform::core::Ref<screens::Home> Main::make<screens::Home>();
template <>
platform::core::Ref<screens::CampusDesk> Main::make<screens::CampusDesk>();
template <>
platform::core::Ref<screens::QuestionAnswers> Main::make<screens::QuestionAnswers>();

}  // namespace game
