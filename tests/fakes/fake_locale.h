#pragma once

#include "common/ports/locale.h"

// A fixed user language and code page; text passes to the "terminal" unchanged.
class FakeLocale : public Locale {
 public:
  explicit FakeLocale(uint16_t lang_id = 1033, unsigned code_page = 1252)
      : lang_id_(lang_id), code_page_(code_page) {}
  void set_lang_id(uint16_t lang_id) { lang_id_ = lang_id; }
  void set_code_page(unsigned code_page) { code_page_ = code_page; }

  uint16_t UserDefaultLangId() override { return lang_id_; }
  unsigned SystemCodePage() override { return code_page_; }
  std::string ToTerminal(const std::string& text, unsigned) override { return text; }

 private:
  uint16_t lang_id_;
  unsigned code_page_;
};
