# 'Korvane OCR-B', the documents' stand-in digit face, made from Debian's free OCR-B face.
find_program(KT_SYSTEM_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
set(KT_OCRB_FACE /usr/share/fonts/opentype/ocr-b/OCRB.otf
  CACHE FILEPATH "The free OCR-B face that the digit face is made from (fonts-ocr-b)")
execute_process(COMMAND ${KT_SYSTEM_PYTHON} -c "import fontTools" RESULT_VARIABLE no_fonttools
  OUTPUT_QUIET ERROR_QUIET)
if(no_fonttools OR NOT EXISTS ${KT_OCRB_FACE})
  message(FATAL_ERROR "The digit face needs python3-fonttools and fonts-ocr-b: run scripts/setup")
endif()
add_custom_command(OUTPUT ${KT_DIGIT_FACE}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/fonts
  COMMAND ${KT_SYSTEM_PYTHON} ${PROJECT_SOURCE_DIR}/packaging/make_digit_face.py ${KT_OCRB_FACE}
          ${KT_DIGIT_FACE}
  DEPENDS ${PROJECT_SOURCE_DIR}/packaging/make_digit_face.py ${KT_OCRB_FACE}
  COMMENT "Making the digit face")
add_custom_target(digit_face ALL DEPENDS ${KT_DIGIT_FACE})
