/*
 * Numbers names on first use, and forgets names and objects together at each new level.
 */
#include "board/world/BlackBoardAPI.h"

#include "core/events/EventBroker.h"

void BlackBoardAPI::Start() {
    EventBroker::Instance()->OnLoadNewLevel.Add(this, &BlackBoardAPI::Clear);
}

BlackBoardAPI::PropertyName BlackBoardAPI::GetPropertyName(const std::string& property) {
    // The first name gets 0, the next 1, and a known name keeps its number until Clear.
    return propertyDictionary.try_emplace(property, PropertyName{propertyDictionary.size()}).first->second;
}

void BlackBoardAPI::Clear() {
    propertyDictionary.clear();
    blackboard_.clear();
}
