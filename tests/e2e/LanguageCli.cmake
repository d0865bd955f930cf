# kelvar-puzzle in the locale's language: in German its messages and --help are German while its
# data lines on standard output are the English ones byte for byte; "C" speaks English whatever
# LANGUAGE says.
# cmake -DPUZZLE=<kelvar-puzzle> -P LanguageCli.cmake
include(${CMAKE_CURRENT_LIST_DIR}/CliCheck.cmake)

# Runs the tool under a locale: LANGUAGE and LANG as given, LC_ALL and LC_MESSAGES unset.
function(run_in language lang)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=LC_ALL --unset=LC_MESSAGES "LANGUAGE=${language}"
                          "LANG=${lang}" "${PUZZLE}" ${ARGN}
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
  set(code "${code}" PARENT_SCOPE)
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

foreach(arguments "--rows;6;--seed;1;--explain" "--rows;8;--seed;3;--difficulty;hard;--count;--explain;--show-code"
                  "--daily;2027-01-04;--count")
  run_in("" C ${arguments})
  set(english "${out}")
  expect("${arguments} in C: exit code" "${code}" 0)
  run_in(de de_DE.UTF-8 ${arguments})
  expect("${arguments} in German: exit code" "${code}" 0)
  expect("${arguments} in German: the data lines" "${out}" "${english}")
  expect("${arguments} in German: stderr" "${err}" "")
endforeach()

# arguments | the German message after "kelvar-puzzle: " | the English one
foreach(case "--bogus|unbekannte Option --bogus|unknown option --bogus"
             "--rows;1|--rows muss eine ganze Zahl von 2 bis 25 sein, nicht '1'|--rows must be a whole number from 2 to 25, not '1'"
             "--answers|--answers braucht --image|--answers needs --image"
             "--rows;5;--rows;6|--rows zweimal angegeben|--rows given twice")
  string(REPLACE "|" ";" parts "${case}")
  list(POP_BACK parts english)
  list(POP_BACK parts german)
  run_in(de de_DE.UTF-8 ${parts})
  expect("${parts} in German: exit code" "${code}" 2)
  expect("${parts} in German: stderr" "${err}" "kelvar-puzzle: ${german}\n")
  run_in(de C ${parts})
  expect("${parts} in C with LANGUAGE=de: stderr" "${err}" "kelvar-puzzle: ${english}\n")
endforeach()

# --help in German and in French names every option that the English one names.
run_in("" C --help)
string(REGEX MATCHALL "--[a-z][a-z-]*" english_options "${out}")
list(REMOVE_DUPLICATES english_options)
list(SORT english_options)
foreach(language de fr)
  run_in(${language} ${language}_FR.UTF-8 --help)
  expect("--help in ${language}: exit code" "${code}" 0)
  string(REGEX MATCHALL "--[a-z][a-z-]*" options "${out}")
  list(REMOVE_DUPLICATES options)
  list(SORT options)
  expect("--help in ${language}: the options" "${options}" "${english_options}")
endforeach()
run_in(de de_DE.UTF-8 --help)
string(FIND "${out}" "Aufruf: kelvar-puzzle " at)
expect("--help in German begins" "${at}" 0)
