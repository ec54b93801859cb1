// Ids of the client strings of the login road (block 1, table "login" of
// the client strings). The texts are in res/lang/cn/login.json; a notice
// built from an id that has no text shows the empty text.
#pragma once

inline constexpr int STR_ID_LOGIN_FAIL = 401;        // "...[" code "]" follows
inline constexpr int STR_ID_NET_CONNECT_FAIL = 402;  // ends with "[": code "]" follows
inline constexpr int STR_ID_CONNECT_SERVER = 403;    // a retry of the account service
inline constexpr int STR_ID_COMMUNICATE_WITH_SERVER = 404;
inline constexpr int STR_ID_ONLY_NUM_LETTER = 405;
inline constexpr int STR_ID_NAME_MORE_THAN_FIVE = 406;
inline constexpr int STR_ID_NAME_LESS_THAN_TWENTY = 407;
inline constexpr int STR_ID_PWD_MORE_THAN_FIVE = 408;
inline constexpr int STR_ID_PWD_LESS_THAN_TWENTY = 409;
inline constexpr int STR_ID_ACCOUNT_REPEAT = 410;
inline constexpr int STR_ID_REQUEST_ACCOUNT_FAIL = 411;
inline constexpr int STR_ID_CONNECT_SERVER_FAIL = 412;
inline constexpr int STR_ID_INPUT_USERNAME = 422;

// The role results: the server's unsigned byte minus 256, -1 to -12, have
// the ids STR_ID_SQL_ERROR ... STR_ID_ILLEGAL_NAME in this order.
inline constexpr int STR_ID_SQL_ERROR = 431;
inline constexpr int STR_ID_NOT_LOGIN_YET = 432;
inline constexpr int STR_ID_NOT_READY_NOW = 433;
inline constexpr int STR_ID_IS_EXCEPTION_LAST_SAVE = 434;
inline constexpr int STR_ID_SELECT_ROLE_ERROR = 435;
inline constexpr int STR_ID_ROLE_NAME_REPEAT = 436;
inline constexpr int STR_ID_ROLE_NOT_EXIST = 437;
inline constexpr int STR_ID_SEX_ERROR = 438;
inline constexpr int STR_ID_NO_RANDOM_NAME = 439;
inline constexpr int STR_ID_ROLE_CAMP_ERROR = 440;
inline constexpr int STR_ID_ROLE_JOB_ERROR = 441;
inline constexpr int STR_ID_ILLEGAL_NAME = 442;
