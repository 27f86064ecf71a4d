/*
 * Drives the sandbox store frame by frame and checks what it tells its listener, what it keeps on
 * disk and which receipts it accepts. Recorder is that listener and notes the callbacks; Ready
 * builds a store and steps one frame so that it has answered. Requests are answered on a later
 * frame, so a test has to step the host between asking and checking. Purchases not yet confirmed
 * stay in a file, through which a later store in the same test finds them again.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/AppData.h"
#include "engine/test/TestHost.h"
#include "platform/SandboxStore.h"
#include "support/FileModes.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

/// What the store told the game, in order.
struct Recorder : StoreListener {
  // Keeps the last list but counts the calls, so a repeated answer would show in the count.
  void OnInitialized(const std::vector<StoreProduct>& listed) override {
    ++initialized;
    products = listed;
  }
  void OnInitializeFailed(const std::string& reason) override { failedToInitialize.push_back(reason); }
  void ProcessPurchase(const StorePurchase& purchase) override {
    delivered.push_back(purchase);
    // Confirms from inside the store's own callback, so the store must cope with a confirmation
    // while it is still delivering.
    if (confirmAtOnce) store->ConfirmPendingPurchase(purchase.transactionID);
  }
  void OnPurchaseFailed(const std::string& productId, PurchaseFailureReason reason) override {
    failures.emplace_back(productId, reason);
  }

  // Not owned. Ready fills it in; it stays null where a test builds its store directly, which
  // works only while confirmAtOnce is false.
  Store* store = nullptr;
  // When false, a delivered purchase stays pending, as the tests of redelivery and of a second
  // purchase need.
  bool confirmAtOnce = false;
  int initialized = 0;
  std::vector<StoreProduct> products;
  std::vector<std::string> failedToInitialize;
  std::vector<StorePurchase> delivered;
  std::vector<std::pair<std::string, PurchaseFailureReason>> failures;
};

// The order counts: the listing test expects pack1 at index 0 and the subscription at index 2.
const std::vector<ProductDefinition> kProducts = {
    {"pack1", ProductType::Consumable, 0.99},
    {"pack2", ProductType::Consumable, 4.99},
    {"vip", ProductType::Subscription, 4.99},
};

class SandboxStoreTest : public ::testing::Test {
 public:
  /// A store of this run, initialised and ready (its answer comes a frame later).
  std::unique_ptr<SandboxStore> Ready(SandboxStore::Approval approval, Recorder& recorder) {
    auto store = std::make_unique<SandboxStore>(approval);
    recorder.store = store.get();
    store->Initialize(kProducts, &recorder);
    // This frame brings the answer to Initialize and, with it, the purchases an earlier store left
    // unconfirmed. A recorder may therefore hold deliveries as soon as Ready returns.
    host_.Step();
    return store;
  }
  static fs::path PendingFile() { return engine::AppData::Path() / SandboxStore::kPendingFileName; }

  engine::TestHost host_;
};

TEST_F(SandboxStoreTest, ListsEveryProductAtItsPriceOnALaterFrame) {
  Recorder recorder;
  SandboxStore store(SandboxStore::Approval::Approve);
  store.Initialize(kProducts, &recorder);
  // The listener must not be called from within Initialize; nothing has changed until the host
  // steps.
  EXPECT_FALSE(store.IsInitialized());
  EXPECT_EQ(recorder.initialized, 0);
  host_.Step();
  EXPECT_TRUE(store.IsInitialized());
  ASSERT_EQ(recorder.initialized, 1);
  ASSERT_EQ(recorder.products.size(), 3u);
  EXPECT_EQ(recorder.products[0].id, "pack1");
  EXPECT_EQ(recorder.products[0].localizedPriceString, "0.99");
  EXPECT_EQ(recorder.products[0].isoCurrencyCode, "USD");
  EXPECT_EQ(recorder.products[2].type, ProductType::Subscription);
  EXPECT_EQ(recorder.products[2].localizedPriceString, "4.99");
  EXPECT_EQ(store.products().size(), 3u);
}

TEST_F(SandboxStoreTest, AnApprovedPurchaseIsSignedKeptAndDeliveredUntilConfirmed) {
  Recorder recorder;
  std::unique_ptr<SandboxStore> store = Ready(SandboxStore::Approval::Approve, recorder);
  store->InitiatePurchase("pack2");
  EXPECT_TRUE(recorder.delivered.empty()) << "answers come on a later frame";
  host_.Step();
  ASSERT_EQ(recorder.delivered.size(), 1u);
  const StorePurchase purchase = recorder.delivered[0];
  EXPECT_EQ(purchase.productId, "pack2");
  EXPECT_FALSE(purchase.transactionID.empty());
  EXPECT_TRUE(SandboxStore::VerifyReceipt(purchase));
  EXPECT_EQ(SandboxStore::ProductIdOf(purchase.receipt), "pack2");
  // Delivery alone does not settle a purchase: it stays on the list until it is confirmed.
  EXPECT_EQ(store->PendingTransactions(), std::vector<std::string>{purchase.transactionID});
  EXPECT_EQ(stonewatch::test::ModeOf(PendingFile()), "600");
  EXPECT_EQ(stonewatch::test::ModeOf(engine::AppData::Path() / SandboxStore::kSecretFileName), "600");

  // The next start delivers it again, with the same id, until it is confirmed.
  Recorder next;
  // A second store over the same folder plays the next start. It was never asked to buy anything,
  // so its one delivery comes from the pending file.
  std::unique_ptr<SandboxStore> restarted = Ready(SandboxStore::Approval::Approve, next);
  ASSERT_EQ(next.delivered.size(), 1u);
  // The same id lets the game recognise a purchase it has already seen.
  EXPECT_EQ(next.delivered[0].transactionID, purchase.transactionID);
  EXPECT_EQ(next.delivered[0].receipt, purchase.receipt);
  restarted->ConfirmPendingPurchase(purchase.transactionID);
  EXPECT_TRUE(restarted->PendingTransactions().empty());
  // Reads the file itself, so the confirmation is known to have reached the disk and not just the
  // store's memory.
  EXPECT_TRUE(SandboxStore::ReadPendingFile(engine::AppData::Path()).empty());

  Recorder third;
  std::unique_ptr<SandboxStore> again = Ready(SandboxStore::Approval::Approve, third);
  EXPECT_TRUE(third.delivered.empty());
}

TEST_F(SandboxStoreTest, RefusesWhatItCannotSell) {
  Recorder recorder;
  SandboxStore early(SandboxStore::Approval::Approve);
  early.Initialize(kProducts, &recorder);
  // Refused at once for good, not queued: the frame below completes the initialisation, yet this
  // purchase is never delivered.
  early.InitiatePurchase("pack1");  // before its answer
  host_.Step();
  std::unique_ptr<SandboxStore> store = Ready(SandboxStore::Approval::Approve, recorder);
  store->InitiatePurchase("pack9");
  // The recorder does not confirm, so this purchase is delivered and stays pending. That is what
  // blocks the next request for the same product.
  store->InitiatePurchase("pack1");
  host_.Step();
  store->InitiatePurchase("pack1");  // the first is not confirmed yet
  host_.Step();
  const std::vector<std::pair<std::string, PurchaseFailureReason>> expected = {
      {"pack1", PurchaseFailureReason::PurchasingUnavailable},
      {"pack9", PurchaseFailureReason::ProductUnavailable},
      {"pack1", PurchaseFailureReason::ExistingPurchasePending},
  };
  // Compares the order as well as the reasons. Of the four requests three are refused, which
  // leaves the single delivery checked next.
  EXPECT_EQ(recorder.failures, expected);
  EXPECT_EQ(recorder.delivered.size(), 1u);
}

TEST_F(SandboxStoreTest, TheSheetAsksThePlayerToApproveOrCancel) {
  Recorder recorder;
  // Each delivery is confirmed on the spot, so the pending list must be empty at the end.
  recorder.confirmAtOnce = true;
  std::unique_ptr<SandboxStore> store = Ready(SandboxStore::Approval::Ask, recorder);
  const std::string sheet = std::string("/") + SandboxStore::kSheetName + "/Panel/";

  store->InitiatePurchase("pack1");
  host_.Step();
  ASSERT_NE(host_.Find("/" + std::string(SandboxStore::kSheetName)), nullptr);
  EXPECT_EQ(host_.TextOf(sheet + "TextPrice"), "0.99 USD");
  EXPECT_EQ(host_.TextOf(sheet + "TextProduct"), "pack1");
  ASSERT_TRUE(host_.Click(sheet + SandboxStore::kCancelButton));
  // By the second frame after the click the sheet must be gone and the outcome reported.
  host_.Step(2);
  EXPECT_EQ(host_.Find("/" + std::string(SandboxStore::kSheetName)), nullptr);
  ASSERT_EQ(recorder.failures.size(), 1u);
  EXPECT_EQ(recorder.failures[0].second, PurchaseFailureReason::UserCancelled);
  EXPECT_TRUE(recorder.delivered.empty());

  // A cancelled purchase leaves nothing pending, so the same product can be asked for again
  // straight away.
  store->InitiatePurchase("pack1");
  host_.Step();
  ASSERT_TRUE(host_.Click(sheet + SandboxStore::kApproveButton));
  host_.Step(2);
  ASSERT_EQ(recorder.delivered.size(), 1u);
  EXPECT_EQ(recorder.delivered[0].productId, "pack1");
  EXPECT_TRUE(store->PendingTransactions().empty());
}

TEST_F(SandboxStoreTest, HeadlessItApprovesWithoutAsking) {
  Recorder recorder;
  // The same kind of host shows the sheet under Ask in the test above. With this mode no sheet
  // appears, and a single frame is enough for the delivery.
  std::unique_ptr<SandboxStore> store = Ready(SandboxStore::Approval::AskUnderADisplay, recorder);
  store->InitiatePurchase("vip");
  host_.Step();
  EXPECT_EQ(host_.Find("/" + std::string(SandboxStore::kSheetName)), nullptr);
  EXPECT_EQ(recorder.delivered.size(), 1u);
}

TEST_F(SandboxStoreTest, AReceiptVerifiesOnlyForItsOwnTransactionProductAndInstall) {
  const std::string receipt = SandboxStore::MakeReceipt("t-1", "pack1");
  struct Case {
    const char* name;
    StorePurchase purchase;
    bool verifies;
  };
  // The new product name has the same length, and the purchase in the table names pack2 too.
  // Product and receipt then agree, and only the signature can give the change away.
  std::string altered = receipt;
  altered.replace(altered.find("pack1"), 5, "pack2");
  const Case cases[] = {
      {"its own", {"t-1", "pack1", receipt}, true},
      {"another transaction's", {"t-2", "pack1", receipt}, false},
      {"another product's", {"t-1", "pack2", receipt}, false},
      {"altered", {"t-1", "pack2", altered}, false},
      {"not a receipt", {"t-1", "pack1", "{}"}, false},
      {"empty", {"t-1", "pack1", ""}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(SandboxStore::VerifyReceipt(c.purchase), c.verifies) << c.name;

  // Another install has another key: this install's receipts do not verify there.
  fs::remove(engine::AppData::Path() / SandboxStore::kSecretFileName);
  // The old receipt was accepted above with the same transaction and product, so the removed key
  // file is the only difference.
  EXPECT_FALSE(SandboxStore::VerifyReceipt({"t-1", "pack1", receipt}));
  // A receipt made now is accepted, which shows that a new key is in place and that checking still
  // works.
  EXPECT_TRUE(SandboxStore::VerifyReceipt({"t-1", "pack1", SandboxStore::MakeReceipt("t-1", "pack1")}));
}

TEST_F(SandboxStoreTest, ADamagedPendingFileIsSetAsideAndTheStoreStartsEmpty) {
  {
    // The block closes the stream, so the broken text is on disk before the store looks for it.
    std::ofstream out(PendingFile());
    out << "{ not json";
  }
  Recorder recorder;
  std::unique_ptr<SandboxStore> store = Ready(SandboxStore::Approval::Approve, recorder);
  // A damaged file must not keep the store from starting.
  EXPECT_EQ(recorder.initialized, 1);
  EXPECT_TRUE(recorder.delivered.empty());
  EXPECT_FALSE(fs::exists(PendingFile()));
  // The copy's name begins with the usual file name. As the original is gone by now, the one match
  // is the copy set aside.
  int setAside = 0;
  for (const auto& entry : fs::directory_iterator(engine::AppData::Path()))
    if (entry.path().filename().string().starts_with(SandboxStore::kPendingFileName)) ++setAside;
  EXPECT_EQ(setAside, 1);
}

}  // namespace
}  // namespace platform
