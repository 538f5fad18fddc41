/*
 * Assembles the help text in three parts. It starts with a fixed heading, then adds one synopsis
 * for each entry of the command table, in that table's order, each followed by a blank line. It
 * ends with a fixed closing part on the program's own options, ID and NUMERO, and the exit
 * statuses.
 */
#include "tools/help_text.h"

#include "tools/command_table.h"

namespace scenario::tools {
namespace {

// Raw strings keep their line breaks; the heading ends with a newline after the usage label, so
// the first synopsis starts on its own line.
constexpr std::string_view kHeading =
    R"(scenario_tool: strumenti per chi scrive scenari (una linea e una corsa).

Uso:
)";

// The options of the program itself, then what every command shares.
constexpr std::string_view kClosing = R"(  scenario_tool --help
      Questo testo.

  scenario_tool --version
      La versione del programma.

ID e NUMERO (--line-id, --train) sono l'identificatore della linea e il
numero del treno con cui sono nominati i file, come nei nomi dei testi
ID_linea.txt e ID_NUMERO-.txt: per lo scenario predefinito Velbrio_Dolvena e
30527. Sono testi qualsiasi, non vuoti, senza / né \ e scritti con i soli
caratteri di Windows-1252; anche NUMERO può contenere lettere.

Stato di uscita:
  0  fatto, nessun errore registrato
  1  check, compile, documents, package: il compilatore o la passata
     finale registrano un errore; documents, package: la corsa non entra
     nei documenti
  2  argomenti errati, o un file che non si può leggere, scrivere o decodificare
     (il messaggio nomina il file e il motivo)
  3  errore interno del programma
)";

}  // namespace

std::string help_text() {
  std::string text(kHeading);
  for (const Command& command : commands()) {
    text += command.synopsis;
    text += "\n\n";
  }
  // The closing part starts with the program's own options, continuing the list of synopses after
  // the last blank line.
  text += kClosing;
  return text;
}

}  // namespace scenario::tools
