/*
 * Plays the part of a paid store: it lists products, approves purchases, signs receipts and
 * remembers purchases until they are confirmed. A purchase passes the checks in InitiatePurchase,
 * is approved by the sheet or without asking, is written to the pending file and only then reaches
 * the listener. Answers wait in a queue that a runner object empties from its Update. The queue's
 * shared pointer also marks the store's life: callbacks hold it weakly and stop once it has
 * expired. Initialize has to come first, and purchases are refused until its answer has run.
 */
#include "platform/SandboxStore.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "engine/core/App.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/AppData.h"
#include "engine/io/AtomicFile.h"
#include "engine/render/Color.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/WindowRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "platform/RandomSecret.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Written as hex this is 64 characters, the length ReadSecret insists on.
constexpr size_t kSecretBytes = 32;
constexpr size_t kTransactionBytes = 12;

fs::path SecretFile() { return engine::AppData::Path() / SandboxStore::kSecretFileName; }

// The install's key as written in its file; empty when there is none (or it is not one of ours).
std::string ReadSecret() {
  std::ifstream in(SecretFile(), std::ios::binary);
  if (!in) return {};
  std::string text;
  std::getline(in, text);
  // getline drops the newline that SecretForSigning adds, so a whole key has exactly 32 * 2 = 64
  // characters. Text of another length counts as no key: the next receipt signed then writes a new
  // key, and receipts signed with the former one no longer verify.
  if (text.size() != kSecretBytes * 2) return {};
  return text;
}

// The install's key, made on the first receipt. The key is the hex text itself.
std::string SecretForSigning() {
  std::string secret = ReadSecret();
  if (!secret.empty()) return secret;
  secret = RandomHex(kSecretBytes);
  engine::AtomicWriteOptions options;
  options.permissions = engine::kOwnerReadWrite;
  // The key is returned only after it has been written, so an exception here leaves no receipt
  // signed with a key that was not kept.
  engine::WriteFileAtomically(SecretFile(), secret + "\n", options);
  return secret;
}

// HMAC-SHA-256 as 64 hex digits. MakeReceipt and VerifyReceipt both use it, so changing the digest
// or the form of the key makes receipts already in a pending file fail the check.
std::string Signature(const std::string& secret, const std::string& text) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (!HMAC(EVP_sha256(), secret.data(), static_cast<int>(secret.size()),
            reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest, &length))
    throw std::runtime_error("SandboxStore: the receipt could not be signed");
  return Hex(digest, length);
}

// The receipt's inner purchase record, or null when the receipt does not have the shape of one.
json PurchaseRecordOf(const std::string& receipt, std::string* signedText, std::string* signature) {
  // Parsing with exceptions off turns bad text into a discarded value, which is not an object, so
  // damaged receipts take the same null return as wrongly shaped ones.
  const json outer = json::parse(receipt, nullptr, false);
  if (!outer.is_object() || !outer.contains("Payload") || !outer["Payload"].is_string()) return nullptr;
  const json payload = json::parse(outer["Payload"].get<std::string>(), nullptr, false);
  if (!payload.is_object() || !payload.contains("json") || !payload["json"].is_string()) return nullptr;
  const std::string text = payload["json"].get<std::string>();
  // Handed out character for character, because the signature covers this very text; dumping the
  // parsed record again could change spacing or key order. Both outputs may be filled even when
  // the result is null, so callers test the record first.
  if (signedText) *signedText = text;
  if (signature && payload.contains("signature") && payload["signature"].is_string())
    *signature = payload["signature"].get<std::string>();
  json record = json::parse(text, nullptr, false);
  return record.is_object() ? record : json(nullptr);
}

// A missing member, one of another type and a record that is no object all give empty text. The
// contains test must precede the indexing, as a const json may not be indexed with an absent key.
std::string TextMember(const json& record, const char* name) {
  if (!record.is_object() || !record.contains(name) || !record[name].is_string()) return {};
  return record[name].get<std::string>();
}

// Two decimals whatever the value: 5 becomes "5.00" and 0.994 becomes "0.99".
std::string FormatPrice(double price) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", price);
  return text;
}

/// Runs the store's answers from its Update, one frame after they were given, and goes once none is
/// left (the store makes a new one for its next answer).
class SandboxStoreRunner : public engine::ComponentOf<SandboxStoreRunner> {
 public:
  /// Runs the answers due; true while more wait.
  std::function<bool()> poll;
  void Update() override {
    if (!poll || !poll()) engine::Destroy(gameObject());
  }
};

/// The approve-or-cancel sheet: the product, its price and the two buttons. The buttons answer once.
engine::GameObject* MakeSheet(const StoreProduct& product, std::function<void(bool approved)> answer) {
  using engine::ui::UIFactory;
  engine::GameObject* root =
      UIFactory::CreateCanvas(SandboxStore::kSheetName, SandboxStore::kSheetSortingOrder);
  engine::DontDestroyOnLoad(root);
  UIFactory::CreatePanel("Background", root->transform(), engine::Color::FromBytes(0, 0, 0, 170));
  engine::ui::Image* panel = UIFactory::CreateImage("Panel", root->transform(), {0, -560}, {1000, 700},
                                                    engine::Color::FromBytes(240, 240, 245));
  engine::Transform* sheet = panel->transform();
  const engine::Color ink = engine::Color::FromBytes(30, 30, 40);
  UIFactory::CreateText("TextTitle", sheet, "Sandbox purchase", 56, {0, 250}, {900, 90},
                        engine::TextAnchor::MiddleCenter, ink);
  UIFactory::CreateText("TextProduct", sheet, product.id, 44, {0, 140}, {900, 80},
                        engine::TextAnchor::MiddleCenter, ink);
  UIFactory::CreateText("TextPrice", sheet, product.localizedPriceString + " " + product.isoCurrencyCode, 64,
                        {0, 30}, {900, 100}, engine::TextAnchor::MiddleCenter, ink);
  UIFactory::CreateText("TextNote", sheet, "No money is charged", 36, {0, -60}, {900, 60},
                        engine::TextAnchor::MiddleCenter, engine::Color::FromBytes(110, 110, 120));
  // Both buttons' listeners hold the same function through this pointer. Capturing the function
  // itself would give each button its own copy, and each could then answer once.
  auto shared = std::make_shared<std::function<void(bool)>>(std::move(answer));
  auto once = [shared, root = engine::ObjectRef<engine::GameObject>(root)](bool approved) {
    if (!*shared) return;
    // Emptied before the call, so a further click on either button, even one made while the answer
    // runs, finds nothing to call. The local copy also keeps the function alive if the sheet and
    // its listeners go meanwhile.
    std::function<void(bool)> call = std::exchange(*shared, nullptr);
    if (root) engine::Destroy(root.Get());
    call(approved);
  };
  UIFactory::CreateButton(SandboxStore::kCancelButton, sheet, "Cancel", {-230, -220}, {400, 130},
                          engine::Color::FromBytes(150, 150, 160))
      ->onClick.AddListener([once] { once(false); });
  UIFactory::CreateButton(SandboxStore::kApproveButton, sheet, "Buy", {230, -220}, {400, 130},
                          engine::Color::FromBytes(40, 130, 230))
      ->onClick.AddListener([once] { once(true); });
  return root;
}

}  // namespace

// The answers not given yet. Shared with the runner, which may outlive the store.
struct SandboxStore::Answers {
  std::vector<std::function<void()>> queue;
};

// The queue exists from the start, so a weak pointer to it expires only when the store goes.
SandboxStore::SandboxStore(Approval approval) : approval_(approval), answers_(std::make_shared<Answers>()) {}

SandboxStore::~SandboxStore() {
  // Queued answers hold a bare pointer to the store, so they must not run after this point.
  answers_->queue.clear();
  if (runner_) engine::Destroy(runner_.Get());
  if (sheet_) engine::Destroy(sheet_.Get());
}

void SandboxStore::Later(std::function<void()> answer) {
  // Without an app there are no frames to wait for. The listener is then called before the store's
  // method returns, so members must be ready before Later is called.
  if (!engine::App::TryCurrent()) {
    answer();
    return;
  }
  answers_->queue.push_back(std::move(answer));
  // A runner already asked to go may not poll again, so the answer just queued needs a new one.
  if (runner_ && !runner_->destroyRequested()) return;
  engine::GameObject* object = engine::GameObject::Create("SandboxStore");
  engine::DontDestroyOnLoad(object);
  auto* runner = object->AddComponent<SandboxStoreRunner>();
  // Held weakly, since a strong pointer in the runner would keep the queue alive after the store
  // and the expired tests would never succeed.
  runner->poll = [weak = std::weak_ptr<Answers>(answers_)] {
    std::shared_ptr<Answers> answers = weak.lock();
    if (!answers) return false;
    // Answers given while these run wait for the next frame.
    std::vector<std::function<void()>> due = std::exchange(answers->queue, {});
    // Gives up the strong pointer so that the store is the sole owner again; otherwise the loop
    // could not notice that a listener destroyed the store.
    answers.reset();
    for (auto& call : due) {
      if (weak.expired()) return false;  // the store was replaced by an answer's listener
      call();
    }
    answers = weak.lock();
    // True keeps the runner for answers queued during the loop. For example, a purchase started
    // from OnInitialized finds the runner still there, joins the queue and is answered at the next
    // poll.
    return answers && !answers->queue.empty();
  };
  runner_ = object;
}

void SandboxStore::Initialize(const std::vector<ProductDefinition>& products, StoreListener* listener) {
  listener_ = listener;
  products_.clear();
  for (const ProductDefinition& definition : products) {
    // The first definition of an id wins and later duplicates are dropped.
    if (Find(definition.id)) continue;
    products_.push_back({definition.id, definition.type, true, FormatPrice(definition.price), kCurrencyCode});
  }
  try {
    pending_ = ReadPendingFile(engine::AppData::Path());
  } catch (const std::exception& error) {
    const fs::path file = engine::AppData::Path() / kPendingFileName;
    engine::Log::Error(std::string("SandboxStore: ") + error.what() + "; the file is set aside");
    // Done before anything calls WritePending, which writes to the same path and would replace the
    // damaged file.
    engine::SetFileAside(file);
    // A throw leaves the assignment undone, so a list from an earlier Initialize could still be
    // here.
    pending_.clear();
  }
  Later([this] {
    // Set inside the answer, so after the first Initialize purchases are refused until this runs,
    // even though the products are already listed.
    initialized_ = true;
    if (!listener_) return;
    listener_->OnInitialized(products_);
    // Copies: the listener confirms (and so removes) them as they are delivered.
    const std::vector<StorePurchase> again = pending_;
    for (const StorePurchase& purchase : again) Deliver(purchase);
  });
}

void SandboxStore::InitiatePurchase(const std::string& productId) {
  // Each refusal goes through Fail, so the caller learns of it from the listener and not from this
  // call.
  if (!initialized_) return Fail(productId, PurchaseFailureReason::PurchasingUnavailable);
  const StoreProduct* product = Find(productId);
  if (!product || !product->availableToPurchase)
    return Fail(productId, PurchaseFailureReason::ProductUnavailable);
  const bool waiting = std::any_of(pending_.begin(), pending_.end(),
                                   [&](const StorePurchase& p) { return p.productId == productId; });
  if (waiting) return Fail(productId, PurchaseFailureReason::ExistingPurchasePending);
  if (!AsksThePlayer()) {
    // The id is captured by value, as the caller's string may be gone by the time this runs.
    Later([this, productId] { Approve(productId); });
    return;
  }
  // One sheet at a time, whichever product it is for.
  if (sheet_) return Fail(productId, PurchaseFailureReason::ExistingPurchasePending);
  sheet_ = MakeSheet(*product, [this, productId, life = std::weak_ptr<Answers>(answers_)](bool approved) {
    // The sheet may still be clicked after the store has gone, so this test comes before any use
    // of the captured store pointer. An approval runs within the click; a cancel goes through Fail
    // and the queue.
    if (life.expired()) return;
    if (approved) {
      Approve(productId);
    } else {
      Fail(productId, PurchaseFailureReason::UserCancelled);
    }
  });
}

void SandboxStore::Approve(const std::string& productId) {
  StorePurchase purchase;
  // "sandbox-" and 12 bytes as 24 digits make an id of 32 characters.
  purchase.transactionID = "sandbox-" + RandomHex(kTransactionBytes);
  purchase.productId = productId;
  purchase.receipt = MakeReceipt(purchase.transactionID, productId);
  // Added before the write because WritePending saves the whole list.
  pending_.push_back(purchase);
  // Not delivered unless it is kept: a purchase the store forgot could be paid and never granted again.
  if (!WritePending()) {
    // Brings the list back in line with what was saved and leaves the product free to be bought
    // again.
    pending_.pop_back();
    if (listener_) listener_->OnPurchaseFailed(productId, PurchaseFailureReason::Unknown);
    return;
  }
  // Passes the local copy, since the listener may confirm during the call and so erase the list's
  // entry.
  Deliver(purchase);
}

void SandboxStore::Fail(const std::string& productId, PurchaseFailureReason reason) {
  Later([this, productId, reason] {
    // The listener is looked up when the answer runs, so one set by a later Initialize gets it.
    if (listener_) listener_->OnPurchaseFailed(productId, reason);
  });
}

void SandboxStore::Deliver(const StorePurchase& purchase) {
  // With no listener the purchase simply stays pending until a later Initialize delivers it.
  if (listener_) listener_->ProcessPurchase(purchase);
}

void SandboxStore::ConfirmPendingPurchase(const std::string& transactionID) {
  const auto found = std::find_if(pending_.begin(), pending_.end(),
                                  [&](const StorePurchase& p) { return p.transactionID == transactionID; });
  // An unknown id, or one confirmed before, changes nothing.
  if (found == pending_.end()) return;
  // Copied first, as erasing invalidates the iterator.
  const StorePurchase kept = *found;
  pending_.erase(found);
  // Still pending when the file keeps it: delivered again at the next start, never lost.
  if (!WritePending()) pending_.push_back(kept);
}

std::vector<std::string> SandboxStore::PendingTransactions() const {
  std::vector<std::string> ids;
  for (const StorePurchase& purchase : pending_) ids.push_back(purchase.transactionID);
  return ids;
}

bool SandboxStore::WritePending() {
  json list = json::array();
  for (const StorePurchase& p : pending_)
    list.push_back({{"transactionID", p.transactionID}, {"productId", p.productId}, {"receipt", p.receipt}});
  const fs::path file = engine::AppData::Path() / kPendingFileName;
  try {
    engine::AtomicWriteOptions options;
    options.permissions = engine::kOwnerReadWrite;
    // An empty list is written as an empty array, which ReadPendingFile accepts. The try covers
    // dump too, which throws on text that is not valid UTF-8.
    engine::WriteFileAtomically(file, json{{"pending", list}}.dump() + "\n", options);
  } catch (const std::exception& error) {
    engine::Log::Error(std::string("SandboxStore: ") + error.what());
    return false;
  }
  return true;
}

// The pointer leads into products_ and holds only until Initialize refills that list.
const StoreProduct* SandboxStore::Find(const std::string& productId) const {
  for (const StoreProduct& product : products_)
    if (product.id == productId) return &product;
  return nullptr;
}

bool SandboxStore::AsksThePlayer() const {
  switch (approval_) {
    case Approval::Approve:
      return false;
    case Approval::Ask:
      return true;
    case Approval::AskUnderADisplay:
      break;
  }
  engine::App* app = engine::App::TryCurrent();
  auto* render = app ? app->GetSystem<engine::RenderSystem>() : nullptr;
  // No app, no render system or a renderer of another kind all mean that nobody can be asked, so
  // the purchase is approved.
  return render && dynamic_cast<engine::WindowRenderer*>(&render->renderer()) != nullptr;
}

std::string SandboxStore::MakeReceipt(const std::string& transactionID, const std::string& productId) {
  const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::system_clock::now().time_since_epoch());
  // The record is dumped once, and that same text is both signed and stored. It sits as a string
  // inside the payload, itself a string inside the receipt, so a reader parses three times. The
  // outer TransactionID is not signed, which is why VerifyReceipt compares the record's orderId.
  const std::string record =
      json{{"orderId", transactionID}, {"productId", productId}, {"purchaseTime", now.count()}}.dump();
  const std::string payload =
      json{{"json", record}, {"signature", Signature(SecretForSigning(), record)}}.dump();
  return json{{"Store", kStoreName}, {"TransactionID", transactionID}, {"Payload", payload}}.dump();
}

bool SandboxStore::VerifyReceipt(const StorePurchase& purchase) {
  std::string signedText;
  std::string signature;
  const json record = PurchaseRecordOf(purchase.receipt, &signedText, &signature);
  if (record.is_null() || signature.empty()) return false;
  std::string secret;
  try {
    // Reads the key without making one: a new key could not match any existing receipt.
    secret = ReadSecret();
  } catch (const std::exception&) {
    return false;
  }
  if (secret.empty()) return false;
  const std::string expected = Signature(secret, signedText);
  // Sizes are compared first because CRYPTO_memcmp reads the same number of bytes from both. Its
  // running time does not depend on where the texts differ.
  if (expected.size() != signature.size() ||
      CRYPTO_memcmp(expected.data(), signature.data(), expected.size()) != 0)
    return false;
  // A valid signature alone is not enough: a genuine receipt for one product attached to a
  // purchase of another must fail.
  return TextMember(record, "orderId") == purchase.transactionID &&
         TextMember(record, "productId") == purchase.productId;
}

std::string SandboxStore::ProductIdOf(const std::string& receipt) {
  // The signature is not checked here, so this is only what the receipt claims.
  return TextMember(PurchaseRecordOf(receipt, nullptr, nullptr), "productId");
}

std::vector<StorePurchase> SandboxStore::ReadPendingFile(const fs::path& folder) {
  const fs::path file = folder / kPendingFileName;
  std::ifstream in(file, std::ios::binary);
  if (!in) return {};
  std::stringstream text;
  text << in.rdbuf();
  // An empty file does not parse either, so it is reported as damaged rather than read as an empty
  // list.
  const json root = json::parse(text.str(), nullptr, false);
  if (!root.is_object() || !root.contains("pending") || !root["pending"].is_array())
    throw std::runtime_error(file.string() + " is not a list of pending purchases");
  std::vector<StorePurchase> pending;
  for (const json& entry : root["pending"]) {
    StorePurchase purchase{TextMember(entry, "transactionID"), TextMember(entry, "productId"),
                           TextMember(entry, "receipt")};
    // Confirming finds a purchase by this id, so one entry without it rejects the whole file. A
    // missing product or receipt is let through as empty text.
    if (purchase.transactionID.empty())
      throw std::runtime_error(file.string() + " holds a purchase without its transaction id");
    pending.push_back(std::move(purchase));
  }
  return pending;
}

}  // namespace platform
