#include "content/city/motion.h"
#include "content/game/builders.h"
#include "content/police/effects.h"
#include "content/police/props.h"
#include "engine/physics/collider.h"
#include "game/driving/pools/pool_manager.h"
#include "game/driving/utility/tags.h"
#include "game/missions/police/money_bag.h"

namespace Content {
namespace {

/// A bag is taken on every way across its tile, since the arrow leads only to the tile: from either lane, and from a
/// crossroad's far corner by a car that turns away from it before reaching the middle.
constexpr Vec3 kReach{8.6f, 6.f, 8.6f};
constexpr int kPoolSize = 10;

void BuildMoneyBag(GameObject& root) {
  static const ModelMeshes kGlow = Halo(3.f, Palette::kYellow).OnTop() + Shadow(1.1f).Raised(0.02f);
  root.SetTag(Tags::kItem).SetLayer(Layers::kItems).SetActive(false);
  root.Add<BoxCollider>(kReach).MarkAsScenery();
  GameObject& bag = Motion::AddSpinner(root, Police::MoneySack(), kZero, kUp, 90.f);
  bag.transform.SetLocalScale(1.9f);
  GameObject& burst = root.CreateChild("Burst", kUp);
  burst.transform.SetLocalScale(1.4f);
  root.Add<MoneyBag>(MoneyBag::Setup{.moneyParticle = burst.Add<ParticleSystem>(Police::Effects::CoinFountain()),
                                     .bag = bag,
                                     .areaHighlight = AddPart(root, "Highlight", kGlow)});
}

}  // namespace

void BuildMoneyBags(GameCast& cast) { cast.AddPool({PoolNames::kMoneyBag, {"MoneyBag", BuildMoneyBag}, kPoolSize}); }

}  // namespace Content
