"""The game's records as a page's IndexedDB holds them, read from the storage itself and not from the game's copy."""

import json

RECORD_FOLDER = "/records"


def stored_text(page, name):
    """The text of the record file of that name, or None if the storage has none."""
    return page.evaluate(f"""new Promise((done, failed) => {{
        const open = indexedDB.open({json.dumps(RECORD_FOLDER)});
        open.onerror = () => failed(open.error);
        open.onsuccess = () => {{
          const db = open.result;
          if (!db.objectStoreNames.contains('FILE_DATA')) {{ db.close(); return done(null); }}
          const files = db.transaction('FILE_DATA').objectStore('FILE_DATA');
          const get = files.get({json.dumps(RECORD_FOLDER + '/' + name)});
          get.onsuccess = () => {{
            db.close();
            done(get.result ? new TextDecoder().decode(get.result.contents) : null);
          }};
          get.onerror = () => failed(get.error);
        }};
      }})""")
