#!/usr/bin/env bash
# Collects every text of the programs into the catalogues in translations/
# (one .ts file per language; Qt's lupdate keeps the translations already
# made and marks those whose text is gone). The windows' texts are tr()
# calls; every other module's are calc::text::Tr("context", "text"), read as
# Qt's translate(), and a text kept in a constant is marked
# KVO_TR_NOOP("context", "text"). Run after changing a text, then translate the entries
# left "unfinished" (Qt Linguist, or by hand).
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=/usr/lib/qt6/bin/lupdate
[ -x "$lupdate" ] || lupdate=$(command -v lupdate)
sources=(calc script pattern eccentric plan export i18n widgets ui ekscentr cli)
for ts in translations/*.ts; do
  "$lupdate" -silent -locations none -no-obsolete -tr-function-alias translate+=Tr,QT_TRANSLATE_NOOP+=KVO_TR_NOOP \
    -source-language ru -extensions cpp,h "${sources[@]}" -ts "$ts"
  echo "$ts: $(grep -c '<message' "$ts") texts, $(grep -c 'type="unfinished"' "$ts") untranslated"
done
