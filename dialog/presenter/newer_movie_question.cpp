/*
 * Decides whether OK on the Flash movie page asks first, and fills the language's question with
 * the needed and then the installed Flash Player version.
 */
#include "dialog/presenter/newer_movie_question.h"

#include "common/language_keys.h"
#include "common/language_reader.h"
#include "common/placeholders.h"

std::optional<std::string> NewerMovieQuestion(InsertKind kind, int swf_version,
                                              const std::optional<FlashPlayerVersion>& installed,
                                              const LanguageReader& language) {
  if (kind != FlashMovie || !installed) return std::nullopt;
  const FlashPlayerVersion needed = FlashPlayerVersionNeeded(swf_version);
  // An installed version equal to the needed one asks nothing; only a strictly older one does.
  if (!(*installed < needed)) return std::nullopt;
  return FillPlaceholders(language.GetText(kNewerMovieText), FlashPlayerVersionText(needed),
                          FlashPlayerVersionText(*installed));
}
