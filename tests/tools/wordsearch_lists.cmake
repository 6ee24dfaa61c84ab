# The shipped Word Search word lists: their own checker (format, alphabet, lengths, words per
# subject, repeats and near twins, blocked words), the hunspell pass over every word with each
# language's Debian dictionary, and the checkers' own unit tests.
if(QUARTET_CHECKS_ONCE)
  add_test(NAME wordsearch_lists_check
           COMMAND python3 tools/wordsearch_lists/check_lists.py resources
           WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
  add_test(NAME wordsearch_lists_hunspell
           COMMAND python3 tools/wordsearch_lists/hunspell_check.py resources
           WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
  add_test(NAME wordsearch_lists_unittests
           COMMAND python3 -m unittest discover -s tools/wordsearch_lists -p "test_*.py"
           WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
endif()
