# A player's game carries no developer tool: none of the console's symbols is
# in the binary, while the popups beside it are (so an empty symbol list
# cannot pass).
execute_process(COMMAND nm -C "${GAME}" OUTPUT_VARIABLE symbols RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "nm could not read ${GAME}")
endif()
if(NOT symbols MATCHES "ZKPopup_Setting")
  message(FATAL_ERROR "${GAME} shows no symbols of the game's popups; the check cannot tell")
endif()
# The console and its parts, the debug records and the table editor's
# sign-in list, and the cheat-key request's sender, handler, rules and
# receiver (the processor answers the request as not built).
foreach(name ZKPopup_Cheat ZKCheatInputField ZKCheatStageFile ZKCheatLevelEntry ZKCheatDiagnostics ZKDebugBoot
        ZKTestRandom ZKTestRandomPanel ZKTestComboBox ZKTestScript ZKUIAssignTransform ZKAutoDestroy
        ZKVersionControlUtil ZKToolSceneUI "ZKToolScenes::" ZKTestSceneFramework ZKToolSceneFramework
        ZKShopEditorScene ZKLoadingEditorScene ZKLoadingSimulateDataMessage
        ZKStageMissionDataDebug ZKGradePointDataDebug ZKTagEditorAuthListData ZKTagEditorAuthData
        "ZKRequestSender::CheatKey" "CheatKey\\(ZKRequestFrame" "ZKContentsAccountRules::ApplyCheat"
        "\\(ZKCheatKeyResponse const&\\)")
  string(REGEX MATCH "${name}" found "${symbols}")
  if(found)
    message(FATAL_ERROR "${GAME} carries the developer tool ${name}")
  endif()
endforeach()
