// The views that show a gift as an icon with a short text. Each builds itself at the size of its node; about
// 200 x 240 reads well. They only show: DataChest::ClaimChest grants.
#pragma once

#include "engine/assets/Sprite.h"
#include "engine/scene/Component.h"
#include "progress/rewards/InfoPackage.h"

class Image;
class Text;

class GiftView : public Component {
public:
    Ref<Image> icon;
    Ref<Text> m_text;

    // A view may hide itself, and never shows itself again: activate it before filling it.
    virtual void Init(const DataElementGift& gift) = 0;

protected:
    void Build() override;
    // An empty text hides the label, and the empty sprite the icon.
    void Present(Sprite sprite, const std::string& text);
    // For the kinds that both views show alike. False for any other.
    bool PresentCommon(const DataElementGift& gift);
    float IconSide() const;
};

// A gift that is being handed over: a chest shows its first gift, and a random skin the one it will be. It hides
// itself for a kind that it cannot show.
class UiChestItem : public GiftView {
public:
    // Over the icon; a derived view may do without.
    Ref<Text> txt_Describe;

    void Init(const DataElementGift& gift) override;

protected:
    void Build() override;
};

namespace Nimbrel::Challenge::Streak {

// A prize that is still to be won: a chest stays shut, and a random skin is a silhouette.
class ItemChallengePrize : public GiftView {
public:
    Ref<Node> unknown;

    void Init(const DataElementGift& gift) override;

protected:
    void Build() override;
};

}  // namespace Nimbrel::Challenge::Streak

using Nimbrel::Challenge::Streak::ItemChallengePrize;

// A whole bundle as prizes side by side, as large as fits the node: box.Add<RewardRow>("Gifts", {700,
// 220})->Show(pack).
class RewardRow : public Component {
public:
    void Show(const InfoPackage& pack);

private:
    void Build() override;

    Ref<Node> row_;
    std::vector<Ref<ItemChallengePrize>> prizes_;
};
