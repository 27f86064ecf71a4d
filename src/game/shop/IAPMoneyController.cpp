#include "game/shop/IAPMoneyController.h"

namespace game::shop {

IAPMoneyController* IAPMoneyController::Instance() { return nullptr; }
void IAPMoneyController::Awake() {}
void IAPMoneyController::Start() {}
void IAPMoneyController::OnDestroy() {}
void IAPMoneyController::BuyConsumable(const std::string& productId) { (void)productId; }
void IAPMoneyController::BuyProductID(const std::string& productId) { (void)productId; }
void IAPMoneyController::BuyITem(int index) { (void)index; }
void IAPMoneyController::BuyNonConsumable(const std::string& productId) { (void)productId; }
void IAPMoneyController::BuySubscription() {}
std::shared_ptr<Tariff> IAPMoneyController::GetProducId(const std::string& productId) const {
  (void)productId;
  return nullptr;
}
std::shared_ptr<Tariff> IAPMoneyController::GetTarrifWithID(int32_t iapID) const {
  (void)iapID;
  return nullptr;
}
std::shared_ptr<Tariff> IAPMoneyController::GetProducIdIOS(const std::string& productId) const {
  (void)productId;
  return nullptr;
}
bool IAPMoneyController::IsInitialized() const { return false; }
void IAPMoneyController::RestorePurchases() {}
void IAPMoneyController::OnInitialized(const std::vector<platform::StoreProduct>& products) {
  (void)products;
}
void IAPMoneyController::OnInitializeFailed(const std::string& reason) { (void)reason; }
void IAPMoneyController::ProcessPurchase(const platform::StorePurchase& purchase) { (void)purchase; }
void IAPMoneyController::OnPurchaseFailed(const std::string& productId,
                                          platform::PurchaseFailureReason reason) {
  (void)productId;
  (void)reason;
}

}  // namespace game::shop
